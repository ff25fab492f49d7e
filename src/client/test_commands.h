#pragma once

namespace qx {

// Provokes a failure if `text` holds, anywhere, one of "invokecrash",
// "invokevehcrash", "invokecrtcrash" and "invokeoom", tried in that order.
// `text` may be null.
void RunCrashTestStub(const wchar_t* text);

}  // namespace qx
