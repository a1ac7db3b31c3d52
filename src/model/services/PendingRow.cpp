/*
 * Holds a value in memory until the services are saved, and reads the store only while nothing was
 * set. The overloads of `ReadRow` and `WriteRow` pick the store's call by the type of the value.
 */
#include "model/services/PendingRow.h"

#include "core/security/PlayerPrefsAES.h"
#include "model/services/BeforeSave.h"
#include "model/services/Loading.h"
#include "model/services/Utils.h"

namespace barricade {
namespace {

int64_t ReadRow(const std::string& key, int64_t fallback) { return ReadSavedLong(key, fallback); }
float ReadRow(const std::string& key, float fallback) { return PlayerPrefsAES::GetFloat(key, fallback); }

void WriteRow(const std::string& key, int64_t value) { Utils::SaveLong(key, value); }
void WriteRow(const std::string& key, float value) { Utils::SaveFloat(key, value); }

}  // namespace

template <class T>
PendingRow<T>::PendingRow(std::string key, T fallback) : key_(std::move(key)), fallback_(fallback) {
  // `BeforeSave` is raised ahead of the services' own saves. A row never set is not written, so
  // the fallback does not reach the store.
  BeforeSave().Subscribe(this, [this] {
    if (value_) WriteRow(key_, *value_);
  });
}

template <class T>
T PendingRow<T>::Get() const {
  return value_ ? *value_ : ReadRow(key_, fallback_);
}

// The member definitions are in this file, so another value type needs its own line here and its
// own overloads above.
template class PendingRow<int64_t>;
template class PendingRow<float>;

}  // namespace barricade
