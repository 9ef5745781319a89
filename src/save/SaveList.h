#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Brenlow::UI {

// A list held by the save system: of a record's workers, trees or porters, or a whole list-shaped set.
// Every element lives in a node of its own, so a pointer or reference to it stays valid until that element
// is erased, whatever else is added or removed (the simulation and the scene keep pointers to saved
// records). It reads like a std::vector of its elements.
//
// A list may also be absent, which the save files write as null: a default-built list is absent until
// something is added to it; Empty() makes a present, empty one. Its JSON form is in SaveListJson.h.
template <class T>
class SaveList {
    using Nodes = std::vector<std::unique_ptr<T>>;

public:
    template <bool Const>
    class Iter {
        using Base = typename Nodes::const_iterator;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const T&, T&>;
        using pointer = std::conditional_t<Const, const T*, T*>;

        Iter() = default;
        template <bool C = Const, class = std::enable_if_t<C>>
        Iter(const Iter<false>& o) : it_(o.it_) {}  // NOLINT: iterator to const_iterator

        reference operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        reference operator[](difference_type n) const { return *it_[n]; }
        Iter& operator++() { return ++it_, *this; }
        Iter& operator--() { return --it_, *this; }
        Iter operator++(int) { return Iter(it_++); }
        Iter operator--(int) { return Iter(it_--); }
        Iter& operator+=(difference_type n) { return it_ += n, *this; }
        Iter& operator-=(difference_type n) { return it_ -= n, *this; }
        friend Iter operator+(Iter a, difference_type n) { return a += n; }
        friend Iter operator+(difference_type n, Iter a) { return a += n; }
        friend Iter operator-(Iter a, difference_type n) { return a -= n; }
        friend difference_type operator-(const Iter& a, const Iter& b) { return a.it_ - b.it_; }
        friend bool operator==(const Iter& a, const Iter& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const Iter& a, const Iter& b) { return a.it_ <=> b.it_; }

    private:
        friend class SaveList;
        template <bool>
        friend class Iter;
        explicit Iter(Base it) : it_(it) {}
        Base it_;
    };
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;
    using value_type = T;
    using size_type = size_t;

    SaveList() = default;
    SaveList(std::initializer_list<T> items) : null_(false) {
        nodes_.reserve(items.size());
        for (const T& item : items) nodes_.push_back(std::make_unique<T>(item));
    }
    static SaveList Empty() {
        SaveList list;
        list.null_ = false;
        return list;
    }

    SaveList(const SaveList& o) : null_(o.null_) {
        nodes_.reserve(o.nodes_.size());
        for (const auto& n : o.nodes_) nodes_.push_back(std::make_unique<T>(*n));
    }
    SaveList& operator=(const SaveList& o) {
        if (this != &o) *this = SaveList(o);
        return *this;
    }
    SaveList(SaveList&&) noexcept = default;
    SaveList& operator=(SaveList&&) noexcept = default;

    bool IsNull() const { return null_; }
    // Makes the list absent; its elements are destroyed.
    void SetNull() {
        nodes_.clear();
        null_ = true;
    }

    size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    void reserve(size_t n) { nodes_.reserve(n); }
    // Removes every element; the list stays present.
    void clear() {
        nodes_.clear();
        null_ = false;
    }

    T& operator[](size_t i) { return *nodes_[i]; }
    const T& operator[](size_t i) const { return *nodes_[i]; }
    T& front() { return *nodes_.front(); }
    const T& front() const { return *nodes_.front(); }
    T& back() { return *nodes_.back(); }
    const T& back() const { return *nodes_.back(); }

    iterator begin() { return iterator(nodes_.cbegin()); }
    iterator end() { return iterator(nodes_.cend()); }
    const_iterator begin() const { return const_iterator(nodes_.cbegin()); }
    const_iterator end() const { return const_iterator(nodes_.cend()); }

    T& push_back(T item) { return emplace_back(std::move(item)); }
    template <class... A>
    T& emplace_back(A&&... args) {
        null_ = false;
        return *nodes_.emplace_back(std::make_unique<T>(std::forward<A>(args)...));
    }
    iterator insert(const_iterator pos, T item) {
        null_ = false;
        return iterator(nodes_.insert(pos.it_, std::make_unique<T>(std::move(item))));
    }
    // Returns the element after the erased one.
    iterator erase(const_iterator pos) { return iterator(nodes_.erase(pos.it_)); }
    iterator erase(const_iterator first, const_iterator last) {
        return iterator(nodes_.erase(first.it_, last.it_));
    }
    template <class Pred>
    size_t erase_if(Pred pred) {
        return std::erase_if(nodes_,
                             [&](const std::unique_ptr<T>& n) { return pred(static_cast<const T&>(*n)); });
    }
    // Removes the element that lives at this address; false when it is not in the list.
    bool Remove(const T* item) {
        for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
            if (it->get() == item) {
                nodes_.erase(it);
                return true;
            }
        }
        return false;
    }

private:
    Nodes nodes_;
    bool null_ = true;
};

// True for a SaveList of any element.
template <class T>
struct IsSaveList : std::false_type {};
template <class T>
struct IsSaveList<SaveList<T>> : std::true_type {};

}  // namespace Brenlow::UI
