#pragma once
// A JSON text read into a compact tree that is only looked at, for the hundreds of small records
// the game reads as it starts: one pass over the bytes, the nodes in one array, the texts in one
// buffer. It takes exactly the texts nlohmann's strict parser takes (RFC 8259 in UTF-8, a
// leading byte-order mark passed over, the text ending at a NUL byte) and gives their values
// the same types: a whole number is unsigned when it is not negative, signed when it is, and a
// number with a fraction or an exponent, or too large for 64 bits, is a floating one; a number
// beyond a double is no JSON. An object keeps every member in file order; a name given twice
// means its last value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonDocument {
public:
    enum class Type : uint8_t { NUL, BOOLEAN, INTEGER, UNSIGNED, FLOAT, STRING, ARRAY, OBJECT };

private:
    struct Node {
        Type type = Type::NUL;
        // A string: where its bytes are in `strings_`; an array or an object: where its
        // elements, or its members' name and value pairs, are in `children_`.
        uint32_t first = 0;
        uint32_t count = 0;
        union {
            int64_t integer = 0;  // also a boolean, 0 or 1
            uint64_t unsigned_integer;
            double floating;
        };
    };

public:
    /// One value of a document, which must outlive it.
    class Value {
    public:
        Type type() const { return node().type; }
        bool is_null() const { return type() == Type::NUL; }
        bool is_boolean() const { return type() == Type::BOOLEAN; }
        /// A whole number, signed or unsigned.
        bool is_number_integer() const {
            return type() == Type::INTEGER || type() == Type::UNSIGNED;
        }
        bool is_number_unsigned() const { return type() == Type::UNSIGNED; }
        bool is_number() const { return is_number_integer() || type() == Type::FLOAT; }
        bool is_string() const { return type() == Type::STRING; }
        bool is_array() const { return type() == Type::ARRAY; }
        bool is_object() const { return type() == Type::OBJECT; }

        bool as_bool() const { return node().integer != 0; }
        /// A number as each type takes it, as a C++ cast would convert it.
        int64_t as_int64() const;
        uint64_t as_uint64() const;
        double as_double() const;
        float as_float() const;
        /// The text of a string; empty for any other value.
        std::string_view as_string() const;

        /// The elements of an array, the members of an object, or 0.
        std::size_t size() const;
        /// Element `i` of an array.
        Value operator[](std::size_t i) const;
        /// The value of the member named `key` (its last one), or nothing.
        std::optional<Value> find(std::string_view key) const;
        /// The name and value of member `i` of an object, in file order.
        std::pair<std::string_view, Value> member(std::size_t i) const;

        /// Tells values of one document apart.
        uint32_t id() const { return index_; }

    private:
        friend class JsonDocument;
        Value(const JsonDocument* document, uint32_t index) : document_(document), index_(index) {}
        const Node& node() const { return document_->nodes_[index_]; }

        const JsonDocument* document_;
        uint32_t index_;
    };

    /// The document of `text`, or nothing when it is not JSON.
    static std::optional<JsonDocument> parse(std::string_view text);

    Value root() const { return Value(this, 0); }

private:
    class Parser;

    std::vector<Node> nodes_;
    std::vector<uint32_t> children_;
    std::string strings_;
};

}  // namespace engine
