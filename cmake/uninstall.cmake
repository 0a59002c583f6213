# Removes what `cmake --install` wrote, as its manifest lists it (names with
# blanks included), then the folders that this leaves empty, and the MIME
# database it registered when nothing else is registered there.
#   cmake -DMANIFEST=... -DPREFIX_FILE=... -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}" OR NOT EXISTS "${PREFIX_FILE}")
  message(FATAL_ERROR "Nothing to uninstall: ${MANIFEST} is missing (install first).")
endif()
file(READ "${PREFIX_FILE}" PREFIX)
file(STRINGS "${MANIFEST}" files)
set(folders)
foreach(f IN LISTS files)
  if(EXISTS "$ENV{DESTDIR}${f}" OR IS_SYMLINK "$ENV{DESTDIR}${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "$ENV{DESTDIR}${f}")
  endif()
  get_filename_component(folder "${f}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()

set(mime "$ENV{DESTDIR}${PREFIX}/share/mime")
if(EXISTS "${mime}/packages")
  file(GLOB others "${mime}/packages/*")
  find_program(UPDATE_MIME update-mime-database)
  if(others AND UPDATE_MIME)
    execute_process(COMMAND ${UPDATE_MIME} "${mime}")
  elseif(NOT others)
    # Only the database that registering this program made.
    file(REMOVE_RECURSE "${mime}")
  endif()
endif()

# Emptied folders, each with its parents, up to the prefix.
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  set(d "$ENV{DESTDIR}${folder}")
  while(IS_DIRECTORY "${d}")
    # Never the prefix itself, nor anything outside it.
    string(FIND "${d}" "$ENV{DESTDIR}${PREFIX}/" inside)
    if(NOT inside EQUAL 0)
      break()
    endif()
    file(GLOB children LIST_DIRECTORIES true "${d}/*" "${d}/.*")
    if(children)
      break()
    endif()
    file(REMOVE_RECURSE "${d}")
    get_filename_component(d "${d}" DIRECTORY)
  endwhile()
endforeach()
