# The second compiler: clang for the same target, with the mingw-w64 headers and libraries
# of the cross toolchain. Builds the plugin only (scripts/run-clang-build.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_OBJCOPY i686-w64-mingw32-objcopy)
set(CMAKE_STRIP i686-w64-mingw32-strip)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# libgcc (helpers such as __chkstk_ms) comes from the GCC cross compiler's own folder,
# the one of the -win32 thread model: no winpthreads anywhere.
execute_process(COMMAND i686-w64-mingw32-gcc-win32 -print-libgcc-file-name
                OUTPUT_VARIABLE LIBGCC_FILE OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(LIBGCC_DIR ${LIBGCC_FILE} DIRECTORY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L${LIBGCC_DIR}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-L${LIBGCC_DIR}")
# The archiver and linker of the mingw-w64 binutils: clang itself is the only addition.
set(CMAKE_AR i686-w64-mingw32-ar CACHE FILEPATH "")
set(CMAKE_RANLIB i686-w64-mingw32-ranlib CACHE FILEPATH "")
