#pragma once

namespace Services {

/// Starts the services that live for the whole launch. Once, after the first scene has loaded.
void Start();

}  // namespace Services
