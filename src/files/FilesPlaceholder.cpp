// The directory screen arrives here; the library exists so the screens can link it.
