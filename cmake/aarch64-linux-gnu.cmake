# Cross-builds for 64-bit ARM (the phones' CPU) with Debian's cross toolchain and the arm64
# -dev packages (scripts/arm64.sh installs both). Programs that the build or the tests run
# go through qemu-user with the multiarch root as their library prefix (-L /): the loader,
# libc and libstdc++ of the :arm64 packages, a matched set. The cross toolchain's sysroot
# (/usr/aarch64-linux-gnu) holds another revision of libc; its loader with the multiarch
# libc hangs in pthread_create.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static;-L;/)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
