// Whether this test program runs under a sanitizer that slows the code
// down several times (AddressSanitizer or ThreadSanitizer). Tests that
// measure how far a fixed amount of work gets, rather than whether the
// code is right, run only where the code runs at its own speed.
#pragma once

namespace krv::test {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

}  // namespace krv::test
