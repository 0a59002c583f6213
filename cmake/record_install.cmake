# Run as the last install rule, with kelmo_binary set to the build folder:
# the files installed so far (CMake's manifest as it stands now) and the
# prefix, for the uninstall. CPack stages a package in a folder of its own
# (_CPack_Packages, under the build or the package folder); that install is
# not the user's and leaves the user's record as it was.
set(kelmo_target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(kelmo_target MATCHES "/_CPack_Packages/")
  return()
endif()
string(REPLACE ";" "\n" kelmo_files "${CMAKE_INSTALL_MANIFEST_FILES}")
file(WRITE "${kelmo_binary}/kelmo_installed.txt" "${kelmo_files}\n")
file(WRITE "${kelmo_binary}/kelmo_installed_prefix.txt" "${CMAKE_INSTALL_PREFIX}\n$ENV{DESTDIR}\n")
