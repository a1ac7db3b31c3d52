// The JSON model that saves, design tables and messages pass through.
#pragma once

#include "core/json/JArray.h"
#include "core/json/JObject.h"
#include "core/json/JToken.h"
