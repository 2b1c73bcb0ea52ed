// Whether this build carries AddressSanitizer: its runtime reserves terabytes of address space
// up front (no memory limit can be set on a child) and asks the system for a few more things.
#pragma once

namespace tolvane::platform::isolation {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

} // namespace tolvane::platform::isolation
