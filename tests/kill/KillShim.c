/* A preloaded shim that kills its process at a chosen write to the settings files: every
 * write, pwrite and writev to a file whose name contains ROADVANE_KILL_MATCH (default
 * "settings.db", so the log and its index too) is counted, and the ROADVANE_KILL_AT-th one
 * raises SIGKILL before it happens. With ROADVANE_KILL_AT unset or 0 nothing is killed and,
 * if ROADVANE_KILL_COUNT names a file, the number of such writes is written there at exit. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#define MAX_FDS 4096
static unsigned char watched[MAX_FDS];
static long writes, killAt = -1;
static const char* match;

static void setup(void) {
    if (killAt >= 0) return;
    const char* at = getenv("ROADVANE_KILL_AT");
    killAt = at ? atol(at) : 0;
    match = getenv("ROADVANE_KILL_MATCH");
    if (!match || !*match) match = "settings.db";
}

static void track(int fd, const char* path) {
    setup();
    if (fd >= 0 && fd < MAX_FDS) watched[fd] = path && strstr(path, match) != NULL;
}

static void count(int fd) {
    setup();
    if (fd < 0 || fd >= MAX_FDS || !watched[fd]) return;
    ++writes;
    if (killAt > 0 && writes >= killAt) raise(SIGKILL);
}

#define REAL(name) \
    static __typeof__(name)* real_##name; \
    if (!real_##name) real_##name = (__typeof__(name)*)dlsym(RTLD_NEXT, #name)

static int open_common(const char* sym, int dirfd, const char* path, int flags, va_list ap, int at) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) mode = (mode_t)va_arg(ap, int);
    int fd;
    if (at) {
        int (*f)(int, const char*, int, ...) = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, sym);
        fd = f(dirfd, path, flags, mode);
    } else {
        int (*f)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, sym);
        fd = f(path, flags, mode);
    }
    track(fd, path);
    return fd;
}

int open(const char* path, int flags, ...) { va_list ap; va_start(ap, flags); int fd = open_common("open", 0, path, flags, ap, 0); va_end(ap); return fd; }
int open64(const char* path, int flags, ...) { va_list ap; va_start(ap, flags); int fd = open_common("open64", 0, path, flags, ap, 0); va_end(ap); return fd; }
int openat(int d, const char* path, int flags, ...) { va_list ap; va_start(ap, flags); int fd = open_common("openat", d, path, flags, ap, 1); va_end(ap); return fd; }
int openat64(int d, const char* path, int flags, ...) { va_list ap; va_start(ap, flags); int fd = open_common("openat64", d, path, flags, ap, 1); va_end(ap); return fd; }

int close(int fd) {
    REAL(close);
    if (fd >= 0 && fd < MAX_FDS) watched[fd] = 0;
    return real_close(fd);
}
ssize_t write(int fd, const void* b, size_t n) {
    REAL(write);
    count(fd);
    return real_write(fd, b, n);
}
ssize_t pwrite(int fd, const void* b, size_t n, off_t o) {
    REAL(pwrite);
    count(fd);
    return real_pwrite(fd, b, n, o);
}
ssize_t pwrite64(int fd, const void* b, size_t n, off_t o) {
    REAL(pwrite64);
    count(fd);
    return real_pwrite64(fd, b, n, o);
}
ssize_t writev(int fd, const struct iovec* v, int n) {
    REAL(writev);
    count(fd);
    return real_writev(fd, v, n);
}

__attribute__((destructor)) static void report(void) {
    const char* out = getenv("ROADVANE_KILL_COUNT");
    if (!out || !*out || killAt > 0) return;
    FILE* f = fopen(out, "w");
    if (!f) return;
    fprintf(f, "%ld\n", writes);
    fclose(f);
}
