// What the three editors share arrives here; the library exists so they can link it.
