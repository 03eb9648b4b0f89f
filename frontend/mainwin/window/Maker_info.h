// The maker's contact data and notice line shown in the version window,
// kept in one place. Neutral placeholders until the distributor's own data
// are filled in.
#pragma once

namespace Maker_info {

inline constexpr char16_t Telephone[] = u"000-0000-0000";
inline constexpr char16_t Fax[] = u"000-0000-0000";
inline constexpr char16_t Email[] = u"support@example.com";
inline constexpr char16_t Web_address[] = u"https://www.example.com/";
inline constexpr char16_t Notice[] = u"お問い合わせは販売元までどうぞ";

}  // namespace Maker_info
