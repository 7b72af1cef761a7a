#pragma once
// A document read by JsonDocument as nlohmann's parser would have given it, for checking the
// two against each other: the same types, a name given twice keeping its last value.

#include "engine/io/json_document.h"

#include <nlohmann/json.hpp>

#include <string>

namespace engine::testing_support {

inline nlohmann::json as_nlohmann(JsonDocument::Value value) {
    using Type = JsonDocument::Type;
    switch (value.type()) {
        case Type::NUL:
            return nullptr;
        case Type::BOOLEAN:
            return value.as_bool();
        case Type::INTEGER:
            return value.as_int64();
        case Type::UNSIGNED:
            return value.as_uint64();
        case Type::FLOAT:
            return value.as_double();
        case Type::STRING:
            return std::string(value.as_string());
        case Type::ARRAY: {
            nlohmann::json array = nlohmann::json::array();
            for (std::size_t i = 0; i < value.size(); ++i) array.push_back(as_nlohmann(value[i]));
            return array;
        }
        case Type::OBJECT: {
            nlohmann::json object = nlohmann::json::object();
            for (std::size_t i = 0; i < value.size(); ++i) {
                auto [key, member] = value.member(i);
                object[std::string(key)] = as_nlohmann(member);
            }
            return object;
        }
    }
    return nullptr;
}

}  // namespace engine::testing_support
