/*
 * Forwards an event to the running client's analytics module, and drops it silently when either is
 * absent.
 */
#include "client/platform/StatEvent.h"

#include "client/host/Client.h"
#include "client/platform/AnalytcsModule.h"

namespace barricade {

void StatEvent::Trigger(std::initializer_list<StatParam> param) const {
  const Ref<Client> client = Client::Ins();
  if (client && client->Analytcs) client->Analytcs->Event(std::string(_id), {}, param);
}

}  // namespace barricade
