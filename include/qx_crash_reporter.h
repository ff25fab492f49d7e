/* The interface of qx_crash_reporter_dylib.dll, for C and C++.
 *
 * Every function runs on the caller's thread. Set the library up from one
 * thread, before others can fail, and keep it loaded until the process ends.
 */
#ifndef QX_CRASH_REPORTER_H_
#define QX_CRASH_REPORTER_H_

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct _EXCEPTION_POINTERS;

/* Reads the configuration and installs the crash hooks. Call it in every
 * process, with its whole command line (GetCommandLineW; null counts as empty).
 * Outside the main process, --qx-crash-reporter=<hexadecimal handle> names a
 * shared crash block.
 *
 * Returns true if the hooks were installed or the configuration switches
 * reporting off, and false if it is missing or invalid. A later call reads the
 * configuration again, but never removes the hooks.
 */
bool QxCrashReporterInit(bool is_main_process, const wchar_t* command_line);

/* Whether the last start-up installed the hooks. */
bool QxCrashReporterIsInitialized(void);

/* Names the folder of qx_crash_reporter.exe, in UTF-8. Null changes nothing.
 * Empty restores the default: the host executable's folder, or the one above it
 * if only that has the file.
 */
void QxCrashReporterSetExeFolder(const char* folder);

/* Copies the reporter's path, WITHOUT a terminating NUL, and returns its
 * length. Returns 0 and copies nothing if the buffer is null or too small. The
 * capacity and the length count wchar_t.
 */
size_t QxCrashReporterGetExePath(wchar_t* buffer, size_t capacity);

/* Returns a UTF-8 text that stays readable until the process ends, or null. It
 * is called at most once, on the failing thread.
 */
typedef const char* (*get_crash_info_func)(void);

/* Registers the callback whose text goes with a failure of exactly this code,
 * in place of any earlier registration. The callback may be null.
 */
void QxCrashReporterSetGetCrashInfoFunc(uint32_t exception_code,
                                        get_crash_info_func callback);

/* Reports a failure that the host has caught, and ends the process with its
 * code. The pointers and their record must be valid. Needs no start-up.
 */
void QxCrashReporterCaptureException(struct _EXCEPTION_POINTERS* failure);

/* Starts the monitoring library with the last start-up's configuration, even an
 * invalid one. Returns false before any start-up, if it was started already, or
 * if it fails, in which case the call may be repeated.
 */
bool QxCrashReporterInitLumora(void);

/* For testing: fails on purpose if the text holds, anywhere, "invokecrash"
 * (access violation), "invokevehcrash" (heap corruption), "invokecrtcrash"
 * (invalid parameter) or "invokeoom" (out of memory). The text may be null.
 */
void QxCrashReporterTestStub(const wchar_t* text);

/* For testing: QxCrashReporterInit, then QxCrashReporterTestStub on the command
 * line, so that any argument or file name can crash the process. Returns 0.
 */
int InitCrashReporter(bool is_main_process, const wchar_t* command_line);

#ifdef __cplusplus
}
#endif

#endif /* QX_CRASH_REPORTER_H_ */
