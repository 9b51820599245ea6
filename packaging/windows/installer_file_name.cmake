# Read by cpack: the installer's file name from the version it makes, which `cpack -R` may set.
set(CPACK_PACKAGE_FILE_NAME "inscriber-${CPACK_PACKAGE_VERSION}-windows-x64-setup")
