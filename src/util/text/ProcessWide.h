#pragma once

#include <new>
#include <utility>

namespace tarvik::util {

/// Whether the library that holds this code is being unloaded: true from the moment that its unloading
/// begins, before its static objects are destroyed; false while they are destroyed where the process ends.
bool libraryUnloading();

/// A `T` for the whole process, for a function-local static: made in place, destroyed where the library
/// that holds it is unloaded, and never where the process ends. Other threads may still be at work then,
/// in this very object; what it holds goes with the process.
///
/// Unloading needs no such care: whatever works in a library holds a share of it, so none is at work there.
template <typename T>
class ProcessWide {
public:
    template <typename... Args>
    explicit ProcessWide(Args&&... args) {
        new (storage_) T{std::forward<Args>(args)...};
    }
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;
    ~ProcessWide() {
        if (libraryUnloading()) {
            get().~T();
        }
    }

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }
    const T& get() const { return *std::launder(reinterpret_cast<const T*>(storage_)); }
    T& operator*() { return get(); }
    const T& operator*() const { return get(); }
    T* operator->() { return &get(); }
    const T* operator->() const { return &get(); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace tarvik::util
