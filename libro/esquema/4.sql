-- Version 4: each price with the size of its line's cross-section (cotizacion::MedidaDeSeccion),
-- prices saved before with none; the customer's e-mail in each revision and with the customer;
-- the tax number without its dashes, dots and spaces, for the list's search, taken from the
-- revisions saved before; and the key of the save that wrote each revision, which a save tried
-- again finds instead of writing the quote twice (none for the revisions saved before). The
-- book's identity, a random text, is written by the program beside this.
ALTER TABLE precios ADD COLUMN medida TEXT NOT NULL DEFAULT '';
CREATE INDEX precios_por_medida ON precios (material, forma, medida, base, moneda, fecha);
ALTER TABLE revisiones ADD COLUMN correo TEXT NOT NULL DEFAULT '';
ALTER TABLE clientes ADD COLUMN correo TEXT NOT NULL DEFAULT '';
ALTER TABLE revisiones ADD COLUMN identificacion_clave TEXT NOT NULL DEFAULT '';
UPDATE revisiones
SET identificacion_clave =
    replace(replace(replace(lower(identificacion_fiscal), '-', ''), '.', ''), ' ', '');
ALTER TABLE revisiones ADD COLUMN clave_guardado TEXT;
CREATE UNIQUE INDEX revisiones_por_clave ON revisiones (clave_guardado);
UPDATE tarelmo_libro SET valor = '4' WHERE clave = 'version';
