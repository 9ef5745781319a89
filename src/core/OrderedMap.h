#pragma once

// Insertion-ordered hash map and set.
//
//   OrderedMap<std::string, AreaInfo> areas;
//   areas.insert_or_assign("forest_01", info);   // new keys go to the end, existing keys keep their place
//   if (AreaInfo* a = areas.TryGet("forest_01")) a->level++;
//   for (auto& [id, area] : areas) { ... }       // entries in insertion order
//   areas.front(); areas.back();                 // first and last entry
//
// Entries live in nodes of their own, so a reference or pointer to a key or value stays valid until
// that entry is erased, whatever else is inserted or erased; an entry moved to another table with
// extract and insert keeps its addresses too. Iterators stay valid across erase (except
// the erased one); an insert may invalidate them. Lookups are O(1): an open-addressing index over the
// nodes; the order is a vector of nodes with holes left by erase, closed up on a later insert.

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Default hash: std::hash, and for std::string a transparent one so string_view and const char* look up
// without building a string.
template <class K>
struct OrderedHash : std::hash<K> {};

template <>
struct OrderedHash<std::string> {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

template <class K>
struct OrderedEqual : std::equal_to<K> {};

template <>
struct OrderedEqual<std::string> {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept { return a == b; }
};

namespace OrderedDetail {

// KeyOf(entry) gives the key of a stored entry: the pair's first for a map, the value itself for a set.
template <class Entry, class Key, class KeyOf, class Hash, class Equal>
class Table {
    struct Node {
        Entry entry;
        size_t pos;  // index in order_
        template <class... A>
        explicit Node(A&&... a) : entry(std::forward<A>(a)...), pos(0) {}
    };
    struct Slot {
        Node* node = nullptr;
        size_t hash = 0;
    };

public:
    template <bool Const>
    class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Entry>;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const Entry&, Entry&>;
        using pointer = std::conditional_t<Const, const Entry*, Entry*>;

        Iter() = default;
        template <bool C = Const, class = std::enable_if_t<C>>
        Iter(const Iter<false>& o) : order_(o.order_), pos_(o.pos_) {}  // NOLINT: iterator to const_iterator

        reference operator*() const { return (*order_)[pos_]->entry; }
        pointer operator->() const { return &(*order_)[pos_]->entry; }
        Iter& operator++() {
            ++pos_;
            Skip();
            return *this;
        }
        Iter operator++(int) {
            Iter t = *this;
            ++*this;
            return t;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.pos_ == b.pos_; }
        friend bool operator!=(const Iter& a, const Iter& b) { return a.pos_ != b.pos_; }

    private:
        friend class Table;
        template <bool>
        friend class Iter;
        Iter(const std::vector<Node*>* order, size_t pos) : order_(order), pos_(pos) { Skip(); }
        void Skip() {
            while (pos_ < order_->size() && (*order_)[pos_] == nullptr) ++pos_;
        }
        const std::vector<Node*>* order_ = nullptr;
        size_t pos_ = 0;
    };

    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    // An entry taken out of a table with its node: inserted into another table of the same type it keeps
    // its address. Empty after a move or a successful insert; an entry still held is destroyed with it.
    class node_type {
    public:
        node_type() = default;
        node_type(node_type&& o) noexcept : node_(std::exchange(o.node_, nullptr)) {}
        node_type& operator=(node_type&& o) noexcept {
            if (this != &o) {
                delete node_;
                node_ = std::exchange(o.node_, nullptr);
            }
            return *this;
        }
        node_type(const node_type&) = delete;
        node_type& operator=(const node_type&) = delete;
        ~node_type() { delete node_; }

        bool empty() const { return node_ == nullptr; }
        explicit operator bool() const { return node_ != nullptr; }
        Entry& entry() const {
            assert(node_);
            return node_->entry;
        }

    private:
        friend class Table;
        explicit node_type(Node* n) : node_(n) {}
        Node* node_ = nullptr;
    };

    Table() = default;
    Table(const Table& o) : hash_(o.hash_), equal_(o.equal_) {
        reserve(o.size_);
        for (const Entry& e : o) Append(o.hash_(KeyOf{}(e)), e);
    }
    Table(Table&& o) noexcept { Swap(o); }
    Table& operator=(const Table& o) {
        if (this != &o) {
            Table t(o);
            Swap(t);
        }
        return *this;
    }
    Table& operator=(Table&& o) noexcept {
        if (this != &o) {
            clear();
            Swap(o);
        }
        return *this;
    }
    ~Table() { clear(); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void clear() {
        for (Node* n : order_) delete n;
        order_.clear();
        slots_.clear();
        size_ = 0;
        head_ = 0;
    }

    void reserve(size_t n) {
        order_.reserve(n);
        if (n * 2 > slots_.size()) Rehash(n * 2);
    }

    iterator begin() { return iterator(&order_, head_); }
    iterator end() { return iterator(&order_, order_.size()); }
    const_iterator begin() const { return const_iterator(&order_, head_); }
    const_iterator end() const { return const_iterator(&order_, order_.size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // First and last entry in insertion order; the table must not be empty.
    Entry& front() {
        assert(size_ > 0);
        return order_[head_]->entry;
    }
    const Entry& front() const {
        assert(size_ > 0);
        return order_[head_]->entry;
    }
    Entry& back() {
        assert(size_ > 0);
        return order_.back()->entry;
    }
    const Entry& back() const {
        assert(size_ > 0);
        return order_.back()->entry;
    }

    template <class Q>
    iterator find(const Q& key) {
        Node* n = FindNode(key);
        return n ? iterator(&order_, n->pos) : end();
    }
    template <class Q>
    const_iterator find(const Q& key) const {
        Node* n = FindNode(key);
        return n ? const_iterator(&order_, n->pos) : end();
    }
    template <class Q>
    bool contains(const Q& key) const {
        return FindNode(key) != nullptr;
    }
    template <class Q>
    size_t count(const Q& key) const {
        return FindNode(key) ? 1 : 0;
    }

    template <class Q>
    size_t erase(const Q& key) {
        if (size_ == 0) return 0;
        size_t h = hash_(key);
        size_t i = FindSlot(h, key);
        if (slots_[i].node == nullptr) return 0;
        EraseAt(i);
        return 1;
    }
    // Returns the entry after the erased one.
    iterator erase(const_iterator it) {
        Node* n = (*it.order_)[it.pos_];
        size_t next = n->pos + 1;
        const auto& key = KeyOf{}(n->entry);
        EraseAt(FindSlot(hash_(key), key));
        return iterator(&order_, std::min(next, order_.size()));
    }
    iterator erase(iterator it) { return erase(const_iterator(it)); }

    // Takes the entry of key out of the table, keeping its node; empty when the key is absent.
    template <class Q>
    node_type extract(const Q& key) {
        if (size_ == 0) return {};
        size_t i = FindSlot(hash_(key), key);
        if (slots_[i].node == nullptr) return {};
        return node_type(UnlinkAt(i));
    }

    // Puts an extracted entry at the end. When its key is present nothing changes and the handle keeps
    // the entry; otherwise the handle is emptied. Returns the entry with that key and whether it went in.
    std::pair<iterator, bool> insert(node_type&& node) {
        if (!node) return {end(), false};
        const auto& key = KeyOf{}(node.node_->entry);
        size_t h = hash_(key);
        if (size_ > 0) {
            size_t i = FindSlot(h, key);
            if (slots_[i].node) return {iterator(&order_, slots_[i].node->pos), false};
        }
        Node* n = Link(h, std::exchange(node.node_, nullptr));
        return {iterator(&order_, n->pos), true};
    }

    template <class Pred>
    size_t erase_if(Pred pred) {
        size_t before = size_;
        for (auto it = begin(); it != end();) {
            if (pred(*it))
                it = erase(it);
            else
                ++it;
        }
        return before - size_;
    }

protected:
    template <class Q>
    Node* FindNode(const Q& key) const {
        if (size_ == 0) return nullptr;
        return slots_[FindSlot(hash_(key), key)].node;
    }

    // The slot holding key, or the empty slot where it would go.
    template <class Q>
    size_t FindSlot(size_t h, const Q& key) const {
        size_t mask = slots_.size() - 1;
        for (size_t i = Home(h);; i = (i + 1) & mask) {
            const Slot& s = slots_[i];
            if (s.node == nullptr) return i;
            if (s.hash == h && equal_(KeyOf{}(s.node->entry), key)) return i;
        }
    }

    // Looks key up; inserts an entry built from args at the end when absent.
    template <class Q, class... A>
    std::pair<iterator, bool> TryEmplace(const Q& key, A&&... args) {
        size_t h = hash_(key);
        if (size_ > 0) {
            size_t i = FindSlot(h, key);
            if (slots_[i].node) return {iterator(&order_, slots_[i].node->pos), false};
        }
        Node* n = Append(h, std::forward<A>(args)...);
        return {iterator(&order_, n->pos), true};
    }

    template <class... A>
    Node* Append(size_t h, A&&... args) {
        return Link(h, new Node(std::forward<A>(args)...));
    }

    // Adds a node whose key is absent at the end.
    Node* Link(size_t h, Node* n) {
        if ((size_ + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(16, (size_ + 1) * 2));
        if (order_.size() - head_ > 2 * size_ + 8) Compact();
        n->pos = order_.size();
        order_.push_back(n);
        size_t i = FindSlot(h, KeyOf{}(n->entry));
        slots_[i] = {n, h};
        ++size_;
        return n;
    }

    void EraseAt(size_t i) { delete UnlinkAt(i); }

    // Removes the node of slot i from the index and the order and hands it over.
    Node* UnlinkAt(size_t i) {
        Node* n = slots_[i].node;
        size_t mask = slots_.size() - 1;
        // Backward-shift deletion keeps every probe chain unbroken without tombstones in the index.
        for (size_t j = (i + 1) & mask; slots_[j].node != nullptr; j = (j + 1) & mask) {
            size_t k = Home(slots_[j].hash);
            bool stays = (i <= j) ? (i < k && k <= j) : (i < k || k <= j);
            if (!stays) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = {};
        order_[n->pos] = nullptr;
        --size_;
        while (!order_.empty() && order_.back() == nullptr) order_.pop_back();
        if (head_ > order_.size()) head_ = order_.size();
        while (head_ < order_.size() && order_[head_] == nullptr) ++head_;
        if (size_ == 0) {
            order_.clear();
            head_ = 0;
        }
        return n;
    }

    void Compact() {
        size_t w = 0;
        for (size_t r = head_; r < order_.size(); ++r) {
            if (Node* n = order_[r]) {
                n->pos = w;
                order_[w++] = n;
            }
        }
        order_.resize(w);
        head_ = 0;
    }

    void Rehash(size_t want) {
        size_t cap = 16;
        while (cap < want) cap <<= 1;
        if (cap <= slots_.size()) return;
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(cap, Slot{});
        shift_ = 64 - static_cast<unsigned>(__builtin_ctzll(cap));
        size_t mask = cap - 1;
        for (const Slot& s : old) {
            if (!s.node) continue;
            size_t i = Home(s.hash);
            while (slots_[i].node) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    // Fibonacci hashing spreads weak hashes (std::hash of ints is the identity) over the table.
    size_t Home(size_t h) const {
        return static_cast<size_t>((uint64_t(h) * 0x9E3779B97F4A7C15ull) >> shift_);
    }

    void Swap(Table& o) noexcept {
        std::swap(order_, o.order_);
        std::swap(slots_, o.slots_);
        std::swap(size_, o.size_);
        std::swap(head_, o.head_);
        std::swap(shift_, o.shift_);
        std::swap(hash_, o.hash_);
        std::swap(equal_, o.equal_);
    }

    std::vector<Node*> order_;  // owns the nodes; null where an entry was erased
    std::vector<Slot> slots_;   // power-of-two index, at most half full
    size_t size_ = 0;
    size_t head_ = 0;  // first live position in order_
    unsigned shift_ = 64;
    [[no_unique_address]] Hash hash_{};
    [[no_unique_address]] Equal equal_{};
};

struct PairFirst {
    template <class P>
    const auto& operator()(const P& p) const {
        return p.first;
    }
};
struct Identity {
    template <class T>
    const T& operator()(const T& t) const {
        return t;
    }
};

}  // namespace OrderedDetail

template <class K, class V, class Hash = OrderedHash<K>, class Equal = OrderedEqual<K>>
class OrderedMap
    : public OrderedDetail::Table<std::pair<const K, V>, K, OrderedDetail::PairFirst, Hash, Equal> {
    using Base = OrderedDetail::Table<std::pair<const K, V>, K, OrderedDetail::PairFirst, Hash, Equal>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using Base::insert;
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::node_type;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        this->reserve(init.size());
        for (const auto& p : init) insert(p);
    }

    // Adds the pair at the end unless the key is present (then nothing changes).
    std::pair<iterator, bool> insert(const value_type& p) {
        return this->TryEmplace(p.first, p.first, p.second);
    }
    std::pair<iterator, bool> insert(value_type&& p) {
        return this->TryEmplace(p.first, p.first, std::move(p.second));
    }
    template <class... A>
    std::pair<iterator, bool> emplace(const K& key, A&&... args) {
        return try_emplace(key, std::forward<A>(args)...);
    }
    template <class... A>
    std::pair<iterator, bool> try_emplace(const K& key, A&&... args) {
        return this->TryEmplace(key, std::piecewise_construct, std::forward_as_tuple(key),
                                std::forward_as_tuple(std::forward<A>(args)...));
    }
    template <class... A>
    std::pair<iterator, bool> try_emplace(K&& key, A&&... args) {
        const K& k = key;
        return this->TryEmplace(k, std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                                std::forward_as_tuple(std::forward<A>(args)...));
    }
    // Sets the value; a present key keeps its place in the order, a new one goes to the end.
    template <class M>
    std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
        auto r = try_emplace(key, std::forward<M>(value));
        if (!r.second) r.first->second = std::forward<M>(value);
        return r;
    }

    // The value of key, default-built at the end when absent.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    // The value of key, or null when absent ("none" without a lookup twice).
    template <class Q>
    V* TryGet(const Q& key) {
        auto it = this->find(key);
        return it == this->end() ? nullptr : &it->second;
    }
    template <class Q>
    const V* TryGet(const Q& key) const {
        auto it = this->find(key);
        return it == this->end() ? nullptr : &it->second;
    }

    // The value of key; the key must be present.
    template <class Q>
    V& at(const Q& key) {
        V* v = TryGet(key);
        assert(v && "OrderedMap::at: key not present");
        return *v;
    }
    template <class Q>
    const V& at(const Q& key) const {
        const V* v = TryGet(key);
        assert(v && "OrderedMap::at: key not present");
        return *v;
    }

    // Same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        if (a.size() != b.size()) return false;
        auto ib = b.begin();
        for (const auto& e : a) {
            if (!(e.first == ib->first) || !(e.second == ib->second)) return false;
            ++ib;
        }
        return true;
    }
};

// True for an OrderedMap of any key, value, hash and equality.
template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class H, class E>
struct IsOrderedMap<OrderedMap<K, V, H, E>> : std::true_type {};

template <class K, class Hash = OrderedHash<K>, class Equal = OrderedEqual<K>>
class OrderedSet : public OrderedDetail::Table<const K, K, OrderedDetail::Identity, Hash, Equal> {
    using Base = OrderedDetail::Table<const K, K, OrderedDetail::Identity, Hash, Equal>;

public:
    using key_type = K;
    using value_type = K;
    using Base::insert;
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::node_type;

    OrderedSet() = default;
    OrderedSet(std::initializer_list<K> init) {
        this->reserve(init.size());
        for (const auto& k : init) insert(k);
    }

    // Adds the key at the end unless present.
    std::pair<iterator, bool> insert(const K& key) { return this->TryEmplace(key, key); }
    std::pair<iterator, bool> insert(K&& key) {
        const K& k = key;
        return this->TryEmplace(k, std::move(key));
    }

    friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
        if (a.size() != b.size()) return false;
        auto ib = b.begin();
        for (const auto& k : a) {
            if (!(k == *ib)) return false;
            ++ib;
        }
        return true;
    }
};
