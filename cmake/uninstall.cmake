# Removes what the user's last `cmake --install` wrote, as recorded by
# record_install.cmake (names with blanks included), then the folders that
# this leaves empty, and the MIME database it registered when nothing else
# is registered there. A package's staging install is never recorded, so
# this never goes after a package's files.
#   cmake -DMANIFEST=... -DPREFIX_FILE=... -P uninstall.cmake
if(NOT EXISTS "${MANIFEST}" OR NOT EXISTS "${PREFIX_FILE}")
  message(FATAL_ERROR "Nothing to uninstall: no installation was made from this build folder "
    "(or it was removed already).")
endif()
file(STRINGS "${PREFIX_FILE}" recorded)
list(GET recorded 0 PREFIX)
string(REGEX REPLACE "/+$" "" PREFIX "${PREFIX}")
set(DESTDIR "")
list(LENGTH recorded n)
if(n GREATER 1)
  list(GET recorded 1 DESTDIR)
endif()
file(STRINGS "${MANIFEST}" files)
# Every file of the record lies in its prefix; a record that says otherwise
# was not made by this build's install, and nothing of it is removed.
foreach(f IN LISTS files)
  string(FIND "${f}" "${PREFIX}/" inside)
  if(NOT inside EQUAL 0)
    message(FATAL_ERROR "Not uninstalling: ${f} is not in the installed prefix ${PREFIX}.")
  endif()
endforeach()
set(folders)
foreach(f IN LISTS files)
  if(EXISTS "${DESTDIR}${f}" OR IS_SYMLINK "${DESTDIR}${f}")
    message(STATUS "Removing ${DESTDIR}${f}")
    file(REMOVE "${DESTDIR}${f}")
  endif()
  get_filename_component(folder "${f}" DIRECTORY)
  list(APPEND folders "${folder}")
endforeach()

set(mime "${DESTDIR}${PREFIX}/share/mime")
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
  set(d "${DESTDIR}${folder}")
  while(IS_DIRECTORY "${d}")
    # Never the prefix itself, nor anything outside it.
    string(FIND "${d}" "${DESTDIR}${PREFIX}/" inside)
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

file(REMOVE "${MANIFEST}" "${PREFIX_FILE}")
