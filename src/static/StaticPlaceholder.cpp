// The static text editor arrives here; the library exists so the screens can link it.
