// A control array of the forms: widgets (or menu actions) under the indexes
// they were given, in the order they were added, with one handler for the
// whole array that receives the index of the element that fired.
#pragma once

#include <QObject>

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tqr::forms {

template <class Control>
class Control_array {
public:
    // Adds `control` as element `index` (an index may be given once).
    void add(int index, Control* control) {
        if (by_index_.count(index)) throw std::logic_error("control array: index given twice");
        by_index_[index] = control;
        order_.push_back(index);
    }
    // The element; nullptr when there is none of that index.
    Control* operator()(int index) const {
        auto it = by_index_.find(index);
        return it == by_index_.end() ? nullptr : it->second;
    }
    Control* at(int index) const {
        Control* c = (*this)(index);
        if (!c) throw std::out_of_range("control array: no element of that index");
        return c;
    }
    // Indexes in the order the elements were added.
    const std::vector<int>& indexes() const { return order_; }
    int count() const { return static_cast<int>(order_.size()); }

    // One handler for the array: `signal` of each element added so far
    // calls handler(index).
    template <class Signal>
    void on(Signal signal, std::function<void(int)> handler) {
        for (int i : order_) {
            Control* c = by_index_.at(i);
            QObject::connect(c, signal, c, [handler, i] { handler(i); });
        }
    }

private:
    std::map<int, Control*> by_index_;
    std::vector<int> order_;
};

}  // namespace tqr::forms
