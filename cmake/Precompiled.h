#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <map>
#include <ranges>
#include <span>
#include <unordered_map>
#include <variant>

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
