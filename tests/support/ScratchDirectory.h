#pragma once

#include "playtest/ScratchDirectory.h"

#include <gtest/gtest.h>

using playtest::ScratchDirectory;
