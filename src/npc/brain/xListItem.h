#pragma once

/// The links of a doubly linked list whose items are the `T`s that derive from this.
template <class T>
class xListItem {
public:
    T* Next() const { return next; }

    T* Head() {
        T* item = static_cast<T*>(this);
        while (item->prev) {
            item = item->prev;
        }
        return item;
    }

    /// Places this item right after `head`.
    void Insert(T* head) {
        prev = head;
        next = head->next;
        if (next) {
            next->prev = static_cast<T*>(this);
        }
        head->next = static_cast<T*>(this);
    }

    /// The first item to join a list stays its head.
    void joinList(T*& list) {
        if (list) {
            Insert(list);
        } else {
            list = static_cast<T*>(this);
        }
    }

    void Remove() {
        if (next) {
            next->prev = prev;
        }
        if (prev) {
            prev->next = next;
        }
        next = prev = nullptr;
    }

    /// Takes the first item out of the chain that `list` points into, which must not be empty.
    static T* RemHead(T*& list) {
        T* head = list->Head();
        list = head->next;
        head->Remove();
        return head;
    }

private:
    T* next = nullptr;
    T* prev = nullptr;
};
