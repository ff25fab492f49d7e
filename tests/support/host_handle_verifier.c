// Makes a host one that has a handle verifier of its own.
__declspec(dllexport) const void* GetHandleVerifier(void) {
  return "the host's own";
}
