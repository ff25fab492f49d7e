#pragma once

// The process's handle verifier, an opaque object that modules share: the host
// executable's if that exports a function of this name, else this library's.
extern "C" void* GetHandleVerifier();
