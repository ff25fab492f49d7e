#pragma once

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

namespace base {

// Keeps the calling thread in a single-threaded apartment, unless it already
// belongs to the multithreaded one. Either way it is left as it was found.
class ScopedCOMInitializer {
 public:
  ScopedCOMInitializer() : result_(CoInitialize(nullptr)) {}
  ScopedCOMInitializer(const ScopedCOMInitializer&) = delete;
  ScopedCOMInitializer& operator=(const ScopedCOMInitializer&) = delete;
  ~ScopedCOMInitializer() {
    if (Succeeded()) {
      CoUninitialize();
    }
  }

  bool Succeeded() const { return result_ == S_OK || result_ == S_FALSE; }

 private:
  HRESULT result_;
};

// Owns the one reference that a COM call stores through Receive().
template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ~ComPtr() {
    if (object_) {
      object_->Release();
    }
  }

  Interface** Receive() { return &object_; }
  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }

 private:
  Interface* object_ = nullptr;
};

// Never null: raises STATUS_NO_MEMORY if the text cannot be allocated.
class ScopedBstr {
 public:
  explicit ScopedBstr(const wchar_t* text) : text_(SysAllocString(text)) {
    if (!text_) {
      RaiseException(STATUS_NO_MEMORY, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    }
  }
  ScopedBstr(const ScopedBstr&) = delete;
  ScopedBstr& operator=(const ScopedBstr&) = delete;
  ~ScopedBstr() { SysFreeString(text_); }

  BSTR get() const { return text_; }

 private:
  BSTR text_;
};

// Owns the value, of any type, that a COM call stores through Receive().
class ScopedVariant {
 public:
  ScopedVariant() { VariantInit(&variant_); }
  ScopedVariant(const ScopedVariant&) = delete;
  ScopedVariant& operator=(const ScopedVariant&) = delete;
  ~ScopedVariant() { VariantClear(&variant_); }

  VARIANT* Receive() { return &variant_; }

  // Null unless the value is a string.
  const wchar_t* text() const {
    return variant_.vt == VT_BSTR ? variant_.bstrVal : nullptr;
  }

 private:
  VARIANT variant_;
};

}  // namespace base
