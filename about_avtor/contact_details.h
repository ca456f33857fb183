#pragma once

// The contact details the about window shows. Placeholders of the project's own: the
// e-mail domain is reserved for examples, so a click never reaches a stranger.
inline constexpr const char* kAuthorName = "col-editor";
inline constexpr const char* kMessengerNumber = "000-000-000";
inline constexpr const char* kFirstEmail = "author@example.org";
inline constexpr const char* kSecondEmail = "col-editor@example.org";
