/*
 * Each record's Schema tuple drives four generic walkers. readRecord matches incoming members to
 * declared fields and gives each field's codec its slot, or nullptr when the member is absent.
 * writeRecord streams fields as JSON text, recordToJson builds a Json object, and recordEquals
 * compares members. RecordOf, NullableRecord, ListOf and MapOf are codecs themselves and call back
 * into these walkers, so records, lists and maps nest to any depth. Failures go to Ctx under the
 * path built by PathScope, and reading carries on past them.
 */
#pragma once

#include "domain/project/schema/Codecs.h"

#include <array>
#include <cstring>
#include <tuple>
#include <utility>

// Records declare their fields once, as Schema<R>::fields: a tuple of Field descriptors in
// document order. The walkers below read (validate and normalise), write and compare records
// from that one declaration.
namespace brelmora::schema {

template <class R, class M, class C>
struct Field {
  std::string_view name;
  M R::*member;
  C codec;
};

// The static_assert turns a mismatch between a member's type and the codec's Value into a compile
// error, for example a ListOf codec, whose Value is a QList, on a member that is not a QList.
template <class R, class M, class C>
constexpr Field<R, M, C> field(std::string_view name, M R::*member, C codec) {
  static_assert(std::is_same_v<M, typename C::Value>, "field type and codec disagree");
  return {name, member, codec};
}

template <class R>
struct Schema;

template <class R>
constexpr std::size_t kFieldCount =
    std::tuple_size_v<std::remove_cvref_t<decltype(Schema<R>::fields)>>;

// Built at compile time and held as a static constant in readRecord, so each record type's name
// array is made once.
template <class R>
constexpr auto fieldNames() {
  return std::apply(
      [](const auto&... f) { return std::array<std::string_view, sizeof...(f)>{f.name...}; },
      Schema<R>::fields);
}

// Index of the declared field with this name, or N. Documents usually list fields in schema
// order, so the search starts where the previous match left off.
template <std::size_t N>
std::size_t findField(const std::array<std::string_view, N>& names, const std::string& key,
                      std::size_t hint) {
  // Example with N = 4 and hint = 3: the loop tries indices 3, 0, 1 and 2, so a key matching field
  // 1 is found on the third try. hint may equal N after the last field matched, and the modulo
  // wraps it to 0.
  for (std::size_t k = 0; k < N; ++k) {
    const std::size_t i = (hint + k) % N;
    if (names[i].size() == key.size() &&
        std::memcmp(names[i].data(), key.data(), key.size()) == 0) {
      return i;
    }
  }
  return N;
}

template <class R, std::size_t I>
void readField(const Json* slot, R& out, Ctx& ctx) {
  const auto& f = std::get<I>(Schema<R>::fields);
  PathScope scope(ctx, f.name);
  f.codec.read(slot, out.*(f.member), ctx);
}

// The fold calls readField for every declared field in declaration order, absent ones included, so
// each codec sees nullptr and decides what absence means.
template <class R, std::size_t... I>
void readFields(const std::array<const Json*, sizeof...(I)>& present, R& out, Ctx& ctx,
                std::index_sequence<I...>) {
  (readField<R, I>(present[I], out, ctx), ...);
}

// Precondition: object must be a JSON object, because get_ptr is dereferenced without a null
// check; RecordOf::readValue checks this first. If a key appears twice, present keeps the later
// member.
template <class R>
void readRecord(const Json& object, R& out, Ctx& ctx) {
  constexpr std::size_t n = kFieldCount<R>;
  static constexpr auto names = fieldNames<R>();
  std::array<const Json*, n> present{};
  std::size_t hint = 0;
  // Members the schema does not declare are skipped here, and so dropped.
  for (const auto& member : *object.get_ptr<const Json::object_t*>()) {
    const std::size_t i = findField(names, member.first, hint);
    if (i < n) {
      // The next key is compared first with the field after this one, which suits documents that
      // keep schema order.
      present[i] = &member.second;
      hint = i + 1;
    }
  }
  readFields(present, out, ctx, std::make_index_sequence<n>{});
}

template <class R>
void writeRecord(const R& value, TextSink& sink) {
  // Field names are written raw, without escaping, and every declared field is written whatever
  // its value, so output always has the full set in declaration order.
  sink.raw('{');
  bool first = true;
  std::apply(
      [&](const auto&... f) {
        (
            [&] {
              if (!first) sink.raw(',');
              first = false;
              sink.raw('"');
              sink.raw(f.name);
              sink.raw("\":");
              f.codec.write(value.*(f.member), sink);
            }(),
            ...);
      },
      Schema<R>::fields);
  sink.raw('}');
}

template <class R>
Json recordToJson(const R& value) {
  // Members are appended in declaration order after one reserve, so the object keeps the schema's
  // order.
  Json object(Json::value_t::object);
  auto& members = *object.get_ptr<Json::object_t*>();
  members.reserve(kFieldCount<R>);
  std::apply(
      [&](const auto&... f) {
        (members.emplace_back(std::string(f.name), f.codec.toJson(value.*(f.member))), ...);
      },
      Schema<R>::fields);
  return object;
}

template <class R>
bool recordEquals(const R& a, const R& b) {
  // Only declared fields are compared, in declaration order, and the && fold stops at the first
  // differing member.
  return std::apply([&](const auto&... f) { return ((a.*(f.member) == b.*(f.member)) && ...); },
                    Schema<R>::fields);
}

// A nested record. Absent means the record built from its defaults, as from an empty object.
template <class R>
struct RecordOf {
  using Value = R;
  // When true, an absent member fails with REQUIRED. Either way, an absent or non-object value
  // leaves out unchanged.
  bool required = false;

  bool readValue(const Json& j, Value& out, Ctx& ctx) const {
    if (!j.is_object()) {
      ctx.fail(u"INVALID_TYPE"_s, u"Expected an object"_s);
      return false;
    }
    readRecord(j, out, ctx);
    return true;
  }
  void read(const Json* j, Value& out, Ctx& ctx) const {
    if (!j) {
      if (required) ctx.fail(u"REQUIRED"_s, u"Required"_s);
      return;
    }
    readValue(*j, out, ctx);
  }
  void write(const Value& v, TextSink& s) const { writeRecord(v, s); }
  Json toJson(const Value& v) const { return recordToJson(v); }
};

template <class R>
struct NullableRecord {
  using Value = std::optional<R>;

  // The record is read into a local and moved in only when the value is an object, so non-object
  // input leaves out empty. An object with failing fields is still kept, because readValue reports
  // only the type check.
  void read(const Json* j, Value& out, Ctx& ctx) const {
    out.reset();
    if (!j || j->is_null()) return;
    R value;
    if (RecordOf<R>{}.readValue(*j, value, ctx)) out = std::move(value);
  }
  void write(const Value& v, TextSink& s) const {
    if (v) {
      writeRecord(*v, s);
    } else {
      s.null();
    }
  }
  Json toJson(const Value& v) const { return v ? recordToJson(*v) : Json(nullptr); }
};

// A list; absent means empty. Elements are read with the element codec, which sees no absence.
template <class C>
struct ListOf {
  using Value = QList<typename C::Value>;
  C element;
  // -1 means no limit. A longer list fails with TOO_MANY before out is cleared, so the previous
  // contents stay.
  qsizetype maxItems = -1;

  void read(const Json* j, Value& out, Ctx& ctx) const {
    if (!j) return;
    const auto* items = j->get_ptr<const Json::array_t*>();
    if (!items) {
      ctx.fail(u"INVALID_TYPE"_s, u"Expected a list"_s);
      return;
    }
    if (maxItems >= 0 && qsizetype(items->size()) > maxItems) {
      ctx.fail(u"TOO_MANY"_s, u"At most %1 items"_s.arg(maxItems));
      return;
    }
    out.clear();
    // Elements are default-constructed first, then each is read in place with its index on the
    // error path.
    out.resize(qsizetype(items->size()));
    auto* values = out.data();
    for (std::size_t i = 0; i < items->size(); ++i) {
      PathScope scope(ctx, qsizetype(i));
      element.read(&(*items)[i], values[i], ctx);
    }
  }
  void write(const Value& v, TextSink& s) const {
    s.raw('[');
    for (qsizetype i = 0; i < v.size(); ++i) {
      if (i) s.raw(',');
      element.write(v[i], s);
    }
    s.raw(']');
  }
  Json toJson(const Value& v) const {
    Json array(Json::value_t::array);
    auto& items = *array.get_ptr<Json::array_t*>();
    items.reserve(std::size_t(v.size()));
    for (const auto& item : v)
      items.push_back(element.toJson(item));
    return array;
  }
};

// Keys of a map: any non-empty text, or the codes of a list.
struct AnyKey {
  const QString* shared(const std::string&) const { return nullptr; }
  bool accepts(const std::string& key) const { return !key.empty(); }
};
struct CodeKey {
  const CodeList& (*list)();
  // For a matching code, shared returns the list's own QString, which MapOf::read stores instead
  // of converting the key text again; accepts is true exactly when that match exists.
  const QString* shared(const std::string& key) const { return list().match(key); }
  bool accepts(const std::string& key) const { return shared(key) != nullptr; }
};

// A JSON object with free keys, kept in document order; absent means empty.
template <class K, class C>
struct MapOf {
  using Value = KeyedMap<typename C::Value>;
  K key;
  C element;

  void read(const Json* j, Value& out, Ctx& ctx) const {
    if (!j) return;
    const auto* members = j->get_ptr<const Json::object_t*>();
    if (!members) {
      ctx.fail(u"INVALID_TYPE"_s, u"Expected an object"_s);
      return;
    }
    // out is cleared only once the input is known to be an object. Rejected keys fail with
    // INVALID_KEY and are skipped, while later entries are still read.
    out.clear();
    out.reserve(qsizetype(members->size()));
    for (const auto& member : *members) {
      PathScope scope(ctx, std::string_view(member.first));
      if (!key.accepts(member.first)) {
        ctx.fail(u"INVALID_KEY"_s, u"Key not allowed here"_s);
        continue;
      }
      const QString* shared = key.shared(member.first);
      // The entry is added before its value is read, so the element codec fills it in place
      // through out.back().
      out.emplace_back(shared ? *shared : textFromJson(member.first), typename C::Value{});
      element.read(&member.second, out.back().second, ctx);
    }
  }
  void write(const Value& v, TextSink& s) const {
    s.raw('{');
    for (qsizetype i = 0; i < v.size(); ++i) {
      if (i) s.raw(',');
      // Keys are written with s.string rather than raw as in writeRecord, since they come from
      // input rather than from declarations.
      s.string(v[i].first);
      s.raw(':');
      element.write(v[i].second, s);
    }
    s.raw('}');
  }
  Json toJson(const Value& v) const {
    Json object(Json::value_t::object);
    auto& members = *object.get_ptr<Json::object_t*>();
    members.reserve(std::size_t(v.size()));
    for (const auto& [k, value] : v)
      members.emplace_back(utf8Text(k), element.toJson(value));
    return object;
  }
};

}  // namespace brelmora::schema
