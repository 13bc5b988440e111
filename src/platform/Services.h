#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/Static.h"

namespace platform {

template <class Service>
inline engine::Static<Service*> provider;

/// Names the phone's implementation of an interface for the rest of the run.
template <class Service>
void Provide(std::type_identity_t<Service>& service) {
    provider<Service> = &service;
}

/// How the game reaches a phone or vendor service: `platform::Get<platform::Store>()`.
template <class Service>
Service& Get() {
    if (Service* service = *provider<Service>) return *service;
    throw std::logic_error(std::string("Nothing provides ") + typeid(Service).name());
}

}  // namespace platform
