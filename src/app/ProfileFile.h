#pragma once

#include "app/Profile.h"

#include <string>

/// The profile as compact JSON.
std::string serializeProfile(const Profile& profile);
/// Applies a document over `profile`. A member that is missing or of another type reads as 0 or as empty.
/// False, with `profile` unchanged, when the text is no profile at all.
bool parseProfile(const std::string& json, Profile& profile);

/// Replaces the saved profile in one step. A failure keeps the old one and is reported on standard error.
void saveProfile(const Profile& profile);
/// Applies the saved profile, if there is one. One that is unusable is moved aside.
void loadProfile(Profile& profile);
