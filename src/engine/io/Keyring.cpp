/*
 * Finds and stores secrets in the desktop's default collection through libsecret. Both functions
 * pass a lambda to WithCollection, which runs it on a detached thread and waits for it no longer
 * than Patience. Whatever goes wrong ends as an empty result: no text from Find, false from Store.
 */
#include "engine/io/Keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::seconds Patience{2};

// The pointer's type selects the matching release call, and a list takes its items with it.
struct Release {
    void operator()(gpointer object) const { g_object_unref(object); }
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
    void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
    void operator()(SecretValue* value) const { secret_value_unref(value); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

Owned<GHashTable> AttributesOf(const std::string& name) {
    // The table frees its keys and values itself, hence the copies made by g_strdup.
    Owned<GHashTable> attributes(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
    g_hash_table_insert(attributes.get(), g_strdup("name"), g_strdup(name.c_str()));
    return attributes;
}

// Gives what `use` makes of the default collection, or an empty result when there is none, when it is locked (using
// it would prompt) or when it is slow. Connecting to a silent bus cannot be cancelled, hence a thread to abandon.
template <class Use>
auto WithCollection(Use use) {
    using Result = decltype(use(nullptr));
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) return Result{};

    std::packaged_task<Result()> task([use = std::move(use)]() -> Result {
        const Owned<SecretService> service(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr));
        if (!service) return {};
        const Owned<SecretCollection> collection(secret_collection_for_alias_sync(
            service.get(), SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, nullptr));
        if (!collection || secret_collection_get_locked(collection.get())) return {};
        return use(collection.get());
    });
    std::future<Result> result = task.get_future();
    // The future of a packaged_task does not block when destroyed, as one from std::async would,
    // so the caller can walk away from a stuck thread.
    std::thread(std::move(task)).detach();
    return result.wait_for(Patience) == std::future_status::ready ? result.get() : Result{};
}

}  // namespace

std::optional<std::string> Keyring::Find(const std::string& name) {
    // The name is captured by value because the thread may outlive the caller's string.
    return WithCollection([name](SecretCollection* collection) -> std::optional<std::string> {
        const Owned<GList> items(secret_collection_search_sync(collection, nullptr, AttributesOf(name).get(),
                                                               SECRET_SEARCH_LOAD_SECRETS, nullptr, nullptr));
        // GLib's empty list is a null pointer, so finding nothing and failing both lead to
        // nullopt.
        const Owned<SecretValue> value(items ? secret_item_get_secret(SECRET_ITEM(items->data)) : nullptr);
        const char* text = value ? secret_value_get_text(value.get()) : nullptr;
        if (!text) return std::nullopt;
        // The text belongs to the value, and is copied into the result before the value is
        // released.
        return text;
    });
}

bool Keyring::Store(const std::string& name, const std::string& secret) {
    return WithCollection([name, secret](SecretCollection* collection) {
        const Owned<SecretValue> value(secret_value_new(secret.c_str(), -1, "text/plain"));
        // REPLACE overwrites an item with the same attributes, so storing a name again updates its
        // secret.
        const Owned<SecretItem> item(secret_item_create_sync(collection, nullptr, AttributesOf(name).get(), name.c_str(),
                                                             value.get(), SECRET_ITEM_CREATE_REPLACE, nullptr, nullptr));
        return item != nullptr;
    });
}
