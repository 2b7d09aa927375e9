#include "app/app_services.h"

#include "app/shutdown.h"

namespace rizu {

DefaultServices::DefaultServices() : places_(urls_) {}

AppServices DefaultServices::Bundle() { return {messages_, printing_, urls_, places_, ShutdownApplication}; }

}  // namespace rizu
