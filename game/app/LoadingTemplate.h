#pragma once

/// Registers the "Loading" overlay template of the main bundle.
void registerLoadingTemplate();
