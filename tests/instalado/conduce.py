#!/usr/bin/python3
"""Uses the installed Tarelmo as a person would, on an X display with an accessibility bus.

Keys and mouse clicks go to the window through xdotool; what the window shows is read over
AT-SPI, the bus that screen readers use, where Qt publishes each control with its text.
prueba_instalado.sh runs this under Xvfb, in a D-Bus session of its own. One run of the program
is in a Spanish locale, where Qt's own dialogs speak Spanish. Every check prints a line; the
first one that fails ends the run with status 1.
"""
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi

CARPETA_DATOS = "/usr/share/tarelmo"
ENTRADA_MENU = "/usr/share/applications/example.quarvanti.tarelmo.desktop"
TITULO = "Quarvanti S.A. - Tarelmo"
CATALOGOS = ("Inicio.txt", "Inicio2.txt", "Perfiles.txt", "licencia.txt")
CASA = tempfile.mkdtemp(prefix="tarelmo-casa-")
# A Spanish-speaking desk: the decimal comma, and the language Qt's dialogs speak anyway.
IDIOMA = "es_AR.UTF-8"


class Falla(Exception):
    pass


def anota(texto):
    print(f"  ok: {texto}", flush=True)


def espera(que, lee, cumple=bool, segundos=15):
    """Reads `lee()` until `cumple` accepts it; fails naming `que` and the last value read."""
    limite = time.monotonic() + segundos
    while True:
        valor = lee()
        if cumple(valor):
            return valor
        if time.monotonic() > limite:
            raise Falla(f"{que}: not seen within {segundos} s (last seen: {valor!r})")
        time.sleep(0.1)


# --- What the window shows, over AT-SPI --------------------------------------------------


def aplicacion(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def ventanas(app):
    """The application's windows on screen, by title."""
    return {
        v.name: v
        for v in app
        if v is not None and v.getState().contains(pyatspi.STATE_SHOWING)
    }


def busca(raiz, rol, nombre=None, descripcion=None):
    """The first control under `raiz` of that role, name and description (the tooltip)."""

    def coincide(acc):
        return (
            acc.getRole() == rol
            and (nombre is None or acc.name == nombre)
            and (descripcion is None or acc.description == descripcion)
        )

    encontrado = pyatspi.findDescendant(raiz, coincide)
    if encontrado is None:
        raise Falla(f"no {pyatspi.Role(rol)} named {nombre!r} described {descripcion!r}")
    return encontrado


def textos(raiz):
    return [acc.name for acc in pyatspi.findAllDescendants(raiz, lambda a: bool(a.name))]


def elementos(lista):
    return [e.name for e in pyatspi.findAllDescendants(
        lista, lambda acc: acc.getRole() == pyatspi.ROLE_LIST_ITEM)]


def texto_de(campo):
    return campo.queryText().getText(0, -1)


# --- Keyboard and mouse, through xdotool -------------------------------------------------


def xdotool(*argumentos):
    subprocess.run(["xdotool", *argumentos], check=True)


def pulsa(*teclas):
    xdotool("key", "--delay", "80", *teclas)


def escribe(texto):
    xdotool("type", "--delay", "60", texto)


def clic(control):
    caja = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(caja.x + caja.width // 2), str(caja.y + caja.height // 2))
    xdotool("click", "1")


# --- The program -------------------------------------------------------------------------


def entorno(idioma="C.UTF-8"):
    """The program's environment: the language and regional settings `idioma` (by default
    numbers with a decimal point), and a home folder of its own, which must stay empty."""
    variables = dict(os.environ, LANG=idioma, QT_QPA_PLATFORM="xcb", HOME=CASA)
    variables.pop("LC_ALL", None)
    return variables


def ventana_principal(app):
    """The main window once it is up; fails with the text of a message box shown instead."""

    def lee():
        abiertas = ventanas(app)
        if TITULO not in abiertas and abiertas:
            titulo, caja = next(iter(abiertas.items()))
            raise Falla(f"a box {titulo!r} opened instead of the window: {textos(caja)}")
        return abiertas.get(TITULO)

    return espera("the main window", lee)


def catalogo_instalado():
    """The material names of the installed catalogue, in file order."""
    with open(os.path.join(CARPETA_DATOS, "Inicio.txt"), encoding="cp1252", newline="") as f:
        lineas = f.read().split("\r\n")[1:]
    return [linea.split("\t")[0] for linea in lineas if linea]


def comprueba_materiales(ventana, esperados, origen):
    lista = busca(ventana, pyatspi.ROLE_COMBO_BOX, descripcion="Seleccione el Material")
    vistos = elementos(lista)
    if vistos != esperados:
        raise Falla(f"material list {vistos} is not that of {origen}, {esperados}")
    if lista.name != esperados[1]:
        raise Falla(f"material {lista.name!r} selected, not the second row of {origen}")
    anota(f"the material list holds the {len(esperados)} materials of {origen}")


def elige(lista, entrada):
    """Opens the list with the mouse, types the start of an entry and picks it with Enter."""
    clic(lista)
    espera("the list open", lambda: lista.getState().contains(pyatspi.STATE_EXPANDED))
    escribe(entrada)
    pulsa("Return")
    espera(f"{entrada!r} picked", lambda: lista.name, lambda nombre: nombre.startswith(entrada))


def llena(ventana, nombre, texto):
    campo = busca(ventana, pyatspi.ROLE_TEXT, nombre=nombre)
    clic(campo)
    pulsa("ctrl+a")
    escribe(texto)
    espera(f"{nombre} typed", lambda: texto_de(campo), lambda escrito: escrito == texto)


def sale(ventana):
    """Clicks the window and presses Alt+S. Without a window manager nothing gives the window
    the keyboard back when a dialog closes or the window opens: the click does, as a person's
    would."""
    clic(busca(ventana, pyatspi.ROLE_LABEL, nombre="Resultado"))
    pulsa("alt+s")


def caja(app, titulo):
    return espera(f"the box {titulo!r}", lambda: ventanas(app).get(titulo))


def ventana_con(app, titulo, rol, nombre):
    """The window titled `titulo` that holds a control of that role and name: a box and the
    dialog after it may share a title."""

    def lee():
        ventana = ventanas(app).get(titulo)
        try:
            return ventana if ventana is not None and busca(ventana, rol, nombre) else None
        except Falla:
            return None

    return espera(f"the window {titulo!r} with {nombre!r}", lee)


def comprueba_botones(ventana, esperados):
    """Fails naming the first of the buttons `esperados` that `ventana` lacks. One at a time:
    a file dialog's list holds children that cannot all be walked."""
    for boton in esperados:
        busca(ventana, pyatspi.ROLE_PUSH_BUTTON, nombre=boton)


def termina(proceso, ventana):
    sale(ventana)
    espera_el_fin(proceso)


def espera_el_fin(proceso):
    try:
        estado = proceso.wait(timeout=10)
    except subprocess.TimeoutExpired:
        raise Falla("Alt+S did not end the program within 10 s")
    if estado != 0:
        raise Falla(f"the program ended with status {estado}")
    anota("Alt+S ended the program with status 0")


def en_marcha(pid):
    """Whether the process runs; gio's child, not ours, may linger unreaped as a zombie."""
    try:
        with open(f"/proc/{pid}/stat") as estado:
            return estado.read().rsplit(") ", 1)[1][0] != "Z"
    except FileNotFoundError:
        return False


def arranca(carpeta, idioma="C.UTF-8"):
    programa = shutil.which("tarelmo")
    if programa != "/usr/bin/tarelmo":
        raise Falla(f"the command tarelmo is {programa}, not the installed /usr/bin/tarelmo")
    proceso = subprocess.Popen([programa], cwd=carpeta, env=entorno(idioma))
    app = espera("the program on the accessibility bus", lambda: aplicacion(proceso.pid),
                 segundos=30)
    return proceso, app


def calcula_tres_chapas(ventana):
    """Types three plates of 10 x 100 x 1000 mm, 1000 cm3 each, and presses Enter; the result's
    label, which for Aluminio 6061 reads 8.100 Kg."""
    for nombre, texto in (("Espesor", "10"), ("Ancho", "100"), ("Largo", "1000"),
                          ("Cantidad de Piezas", "3")):
        llena(ventana, nombre, texto)
    pulsa("Return")
    return busca(ventana, pyatspi.ROLE_LABEL, descripcion="Peso Total")


def desde_carpeta_sin_catalogos(carpeta):
    print("From a folder without catalogues: a calculation and the information dialog")
    proceso, app = arranca(carpeta)
    try:
        ventana = ventana_principal(app)
        comprueba_materiales(ventana, catalogo_instalado(), "the installed catalogue")

        elige(busca(ventana, pyatspi.ROLE_COMBO_BOX, descripcion="Seleccione el Material"),
              "Aluminio 6061")
        peso = busca(ventana, pyatspi.ROLE_LABEL, descripcion="Peso Específico")
        espera("the specific weight of Aluminio 6061", lambda: peso.name.strip(),
               lambda p: p == "2.70")
        elige(busca(ventana, pyatspi.ROLE_COMBO_BOX, descripcion="Seleccione la Forma"), "Chapa")
        anota("picked Aluminio 6061 (2.70 g/cm3) and Chapa o Planchuela")

        resultado = calcula_tres_chapas(ventana)
        espera("the result 8.100", lambda: resultado.name.strip(), lambda r: r == "8.100")
        anota("typed 10 x 100 x 1000 mm, 3 pieces; Enter shows 8.100 Kg")

        # 27 kg in the three pieces: 27000 g / 8.1 g a millimetre = 3333.3333 mm, rounded up.
        pulsa("ctrl+l")
        largo_para_peso = espera("the dialog Largo para un peso",
                                 lambda: ventanas(app).get("Largo para un peso"))
        llena(largo_para_peso, "Peso buscado", "27")
        largo = busca(largo_para_peso, pyatspi.ROLE_LABEL, descripcion="Largo por pieza")
        espera("the length 3333.334 mm", lambda: largo.name, lambda l: l == "3333.334 mm")
        anota("Ctrl+L opened Largo para un peso; 27 Kg gives 3333.334 mm a piece")
        pulsa("alt+u")
        espera("the dialog closed", lambda: "Largo para un peso" not in ventanas(app))
        campo_largo = busca(ventana, pyatspi.ROLE_TEXT, nombre="Largo")
        espera("the length in the window", lambda: texto_de(campo_largo),
               lambda texto: texto == "3333.334")
        espera("the result 27.000", lambda: resultado.name.strip(), lambda r: r == "27.000")
        anota("Alt+U (Usar este largo) put 3333.334 in Largo and shows 27.000 Kg")

        pulsa("alt+i")
        dialogo = espera("the information dialog", lambda: ventanas(app).get("Información"))
        with open(os.path.join(CARPETA_DATOS, "licencia.txt"), encoding="cp1252") as f:
            primera_linea = f.readline().strip()
        memo = busca(dialogo, pyatspi.ROLE_TEXT)
        espera("the terms of use in the dialog", lambda: texto_de(memo),
               lambda texto: texto.startswith(primera_linea))
        clic(busca(dialogo, pyatspi.ROLE_PUSH_BUTTON, nombre="OK"))
        espera("the dialog closed", lambda: "Información" not in ventanas(app))
        anota("Alt+I opened the information dialog with the terms; OK closed it")

        termina(proceso, ventana)
    finally:
        if proceso.poll() is None:
            proceso.kill()
    if os.listdir(carpeta):
        raise Falla(f"the program left files in its working folder: {os.listdir(carpeta)}")
    anota("the working folder is still empty")


def en_castellano(carpeta):
    print(f"In {IDIOMA}: the decimal comma, Qt's dialogs in Spanish, the main window's boxes as"
          " they were")
    proceso, app = arranca(carpeta, IDIOMA)
    try:
        ventana = ventana_principal(app)
        elige(busca(ventana, pyatspi.ROLE_COMBO_BOX, descripcion="Seleccione el Material"),
              "Aluminio 6061")
        elige(busca(ventana, pyatspi.ROLE_COMBO_BOX, descripcion="Seleccione la Forma"), "Chapa")
        llena(ventana, "Espesor", "x")
        pulsa("Tab")
        entrada_invalida = caja(app, "El valor ingresado NO es un número válido")
        comprueba_botones(entrada_invalida, ["OK", "Cancel"])
        clic(busca(entrada_invalida, pyatspi.ROLE_PUSH_BUTTON, nombre="OK"))
        espera("the box closed",
               lambda: "El valor ingresado NO es un número válido" not in ventanas(app))
        anota("a letter in Espesor: the entry test's box still has OK and Cancel")

        resultado = calcula_tres_chapas(ventana)
        espera("the result 8,100", lambda: resultado.name.strip(), lambda r: r == "8,100")
        anota("Aluminio 6061, Chapa, 10 x 100 x 1000 mm, 3 pieces: 8,100 Kg")

        # 0.1 g in three pieces of 8.1 g a millimetre: 0.0123 mm, rounded up to 0.013 mm,
        # which weighs 0.1053 g, below the thousandth of a kilogram the unit shows.
        pulsa("ctrl+l")
        largo_para_peso = espera("the dialog Largo para un peso",
                                 lambda: ventanas(app).get("Largo para un peso"))
        llena(largo_para_peso, "Peso buscado", "0,0001")
        peso = busca(largo_para_peso, pyatspi.ROLE_LABEL, descripcion="Peso con ese largo")
        espera("the weight with that length", lambda: peso.name,
               lambda p: p == "menos de 0,001 Kg (0,105 g)")
        anota("Ctrl+L with 0,0001 Kg: the length weighs menos de 0,001 Kg (0,105 g)")
        pulsa("Escape")
        espera("the dialog closed", lambda: "Largo para un peso" not in ventanas(app))

        # A click gives the window the keyboard back, as sale() explains.
        clic(busca(ventana, pyatspi.ROLE_LABEL, nombre="Resultado"))
        pulsa("ctrl+g", "ctrl+t")
        cotizacion = espera("the quote window", lambda: ventanas(app).get("Cotización"))
        if cotizacion.getRole() != pyatspi.ROLE_FRAME:
            raise Falla(f"the quote window is a {cotizacion.getRoleName()}, not a frame")
        total = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Peso total")
        espera("the total weight", lambda: total.name, lambda t: t == "8,100 Kg")
        anota("Ctrl+G, Ctrl+T: the quote window is a frame, its total reads 8,100 Kg")

        clic(busca(cotizacion, pyatspi.ROLE_PUSH_BUTTON, nombre="Guardar…"))
        dialogo = caja(app, "Guardar cotización")
        comprueba_botones(dialogo, ["Guardar", "Cancelar"])
        busca(dialogo, pyatspi.ROLE_LABEL, nombre="Ver en:")
        clic(busca(dialogo, pyatspi.ROLE_PUSH_BUTTON, nombre="Cancelar"))
        espera("the file dialog closed", lambda: "Guardar cotización" not in ventanas(app))
        anota("Guardar… opened Qt's file dialog in Spanish: Ver en:, Guardar, Cancelar")
        cotiza_por_pieza_con_cortes(app, cotizacion, carpeta)
        guarda_y_reabre_del_libro(app, cotizacion)
        cotizacion_nueva(app, cotizacion)
        clic(busca(cotizacion, pyatspi.ROLE_PUSH_BUTTON, nombre="Cerrar"))
        espera("the quote window closed", lambda: "Cotización" not in ventanas(app))
        pesa_un_perfil(app, ventana)
        guarda_la_segunda(app, ventana)

        sale(ventana)
        sin_guardar = caja(app, "Cotización sin guardar")
        clic(busca(sin_guardar, pyatspi.ROLE_PUSH_BUTTON, nombre="No guardar"))
        espera_el_fin(proceso)
        anota("No guardar let the quote's line go")
    finally:
        if proceso.poll() is None:
            proceso.kill()


# The quote window's columns, as the table numbers them.
PRECIO, BASE, CORTES, PRECIO_CORTE = 6, 7, 8, 9


def teclea_en_celda(tabla, fila, columna, texto):
    """Double-clicks a cell of the quote's table, types over it and presses Enter."""
    celda = tabla.queryTable().getAccessibleAt(fila, columna)
    caja = celda.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(caja.x + caja.width // 2), str(caja.y + caja.height // 2))
    xdotool("click", "--repeat", "2", "1")
    time.sleep(0.3)
    if texto is not None:
        pulsa("ctrl+a")
        escribe(texto)
        pulsa("Return")
    return celda


def cotiza_por_pieza_con_cortes(app, cotizacion, carpeta):
    """Prices the three plates at 12,50 a piece with two cuts at 1,50, gives the customer and
    the number on the header's page, exports the PDF and reads its text."""
    tabla = busca(cotizacion, pyatspi.ROLE_TABLE, nombre="Líneas de la cotización")
    # The basis is a list: Down picks "por pieza", the next choice after "por Kg". It comes
    # first, since a new basis takes the price away.
    teclea_en_celda(tabla, 0, BASE, None)
    pulsa("Down")
    base = tabla.queryTable().getAccessibleAt(0, BASE)
    espera("the price per piece", lambda: base.name, lambda b: b == "por pieza")
    teclea_en_celda(tabla, 0, PRECIO, "12,5")
    teclea_en_celda(tabla, 0, CORTES, "2")
    teclea_en_celda(tabla, 0, PRECIO_CORTE, "1,5")
    # 3 pieces at 12,50 and 2 cuts at 1,50: 40,50; IVA 21 %: 8,51.
    total = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Importe total con IVA")
    espera("the total with IVA", lambda: total.name, lambda t: t == "49,01 USD")
    anota("12,5 por pieza and 2 cuts at 1,5 in the cells: the total reads 49,01 USD")

    clic(busca(cotizacion, pyatspi.ROLE_PAGE_TAB, nombre="Datos y condiciones"))
    llena(cotizacion, "Cliente", "Prótesis del Sur S.R.L.")
    llena(cotizacion, "Número de la cotización", "Q-2026-0042")
    pulsa("Tab")

    pdf = os.path.join(carpeta, "cotizacion.pdf")
    clic(busca(cotizacion, pyatspi.ROLE_PUSH_BUTTON, nombre="Exportar PDF…"))
    # A quote never saved in the book has no number yet: the question offers to save it first.
    titulo = "Exportar cotización como PDF"
    clic(busca(ventana_con(app, titulo, pyatspi.ROLE_PUSH_BUTTON, "Seguir sin número"),
               pyatspi.ROLE_PUSH_BUTTON, nombre="Seguir sin número"))
    ventana_con(app, titulo, pyatspi.ROLE_LABEL, "Ver en:")
    anota("exporting a quote without a number asked first; Seguir sin número went on")
    escribe(pdf)
    pulsa("Return")
    espera("the PDF written", lambda: os.path.exists(pdf))
    espera("the file dialog closed",
           lambda: "Exportar cotización como PDF" not in ventanas(app))
    texto = " ".join(subprocess.run(["pdftotext", "-raw", pdf, "-"], check=True,
                                    capture_output=True, text=True).stdout.split())
    for dicho in ("COTIZACIÓN N.º Q-2026-0042", "Cliente: Prótesis del Sur S.R.L.",
                  "12,50 por pieza", "2 × 1,50", "40,50", "IVA 21 %: 8,51 USD",
                  "Total: 49,01 USD", "Válida hasta el", "Página 1 de 1"):
        if dicho not in texto:
            raise Falla(f"the PDF does not say {dicho!r}: {texto}")
    anota("the PDF names the quote, the customer, the price per piece, the cuts and the total")


def guarda_y_reabre_del_libro(app, cotizacion):
    """Saves the quote in the book with Ctrl+S, changes it, finds it by its customer in the
    book window and opens it again as saved, letting the change go; then changes it once more,
    for the program's end to ask about."""
    tabla = busca(cotizacion, pyatspi.ROLE_TABLE, nombre="Líneas de la cotización")
    clic(busca(cotizacion, pyatspi.ROLE_PAGE_TAB, nombre="Líneas"))
    pulsa("ctrl+s")
    numero = time.strftime("%Y") + "-0001"
    estado = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Estado en el libro de cotizaciones")
    espera("the quote saved in the book", lambda: estado.name,
           lambda e: e == f"Guardada en el libro como {numero}.")
    anota(f"Ctrl+S saved the quote in the book as {numero}")

    total = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Importe total con IVA")
    teclea_en_celda(tabla, 0, CORTES, "4")
    espera("the changed total", lambda: total.name, lambda t: t != "49,01 USD")
    pulsa("ctrl+b")
    libro = espera("the book window", lambda: ventanas(app).get("Libro de cotizaciones"))
    llena(libro, "Buscar", "protesis")
    lista = busca(libro, pyatspi.ROLE_TABLE, nombre="Cotizaciones del libro")
    fila = lambda: [lista.queryTable().getAccessibleAt(0, columna).name for columna in (0, 2)]
    espera("the quote found by its customer", lambda: lista.queryTable().nRows == 1 and fila(),
           lambda f: f == [numero, "Prótesis del Sur S.R.L."])
    anota(f"the book window found {numero} by «protesis»")
    clic(lista.queryTable().getAccessibleAt(0, 0))
    clic(busca(libro, pyatspi.ROLE_PUSH_BUTTON, nombre="Abrir"))
    sin_guardar = caja(app, "Cotización sin guardar")
    clic(busca(sin_guardar, pyatspi.ROLE_PUSH_BUTTON, nombre="No guardar"))
    espera("the quote as saved", lambda: total.name, lambda t: t == "49,01 USD")
    espera("its number", lambda: estado.name, lambda e: e == f"Cotización {numero} del libro.")
    anota(f"Abrir put {numero} back as saved: 49,01 USD")
    # The quote window came to the front; the book window stays open behind it until closed,
    # pressed through the accessibility bus since the quote window may cover its button.
    busca(libro, pyatspi.ROLE_PUSH_BUTTON, nombre="Cerrar").queryAction().doAction(0)
    espera("the book window closed", lambda: "Libro de cotizaciones" not in ventanas(app))
    teclea_en_celda(tabla, 0, CORTES, "3")
    espera("the changed total", lambda: total.name, lambda t: t != "49,01 USD")


def cotizacion_nueva(app, cotizacion):
    """Starts a second quote with "Nueva cotización", letting the first one's change go: an
    empty quote without a number."""
    clic(busca(cotizacion, pyatspi.ROLE_PUSH_BUTTON, nombre="Nueva cotización"))
    sin_guardar = caja(app, "Cotización sin guardar")
    clic(busca(sin_guardar, pyatspi.ROLE_PUSH_BUTTON, nombre="No guardar"))
    estado = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Estado en el libro de cotizaciones")
    espera("a new quote", lambda: estado.name, lambda e: e.startswith("Cotización nueva:"))
    total = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Peso total")
    espera("an empty quote", lambda: total.name, lambda t: t == "0,000 Kg")
    anota("Nueva cotización, after No guardar: an empty quote without a number")


def guarda_la_segunda(app, ventana):
    """Saves the second quote, the profile weighed before its one line, with Ctrl+S as the next
    number, and sees both in the book window, the first with its total as it was saved; then
    changes it, for the program's end to ask about."""
    clic(busca(ventana, pyatspi.ROLE_LABEL, nombre="Resultado"))
    pulsa("ctrl+t")
    cotizacion = espera("the quote window", lambda: ventanas(app).get("Cotización"))
    pulsa("ctrl+s")
    anio = time.strftime("%Y")
    estado = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Estado en el libro de cotizaciones")
    espera("the second quote saved", lambda: estado.name,
           lambda e: e == f"Guardada en el libro como {anio}-0002.")
    pulsa("ctrl+b")
    libro = espera("the book window", lambda: ventanas(app).get("Libro de cotizaciones"))
    llena(libro, "Buscar", f"{anio}-000")
    lista = busca(libro, pyatspi.ROLE_TABLE, nombre="Cotizaciones del libro")
    filas = lambda: sorted(
        tuple(lista.queryTable().getAccessibleAt(fila, columna).name for columna in (0, 6))
        for fila in range(lista.queryTable().nRows))
    espera("both quotes in the book", filas,
           lambda f: len(f) == 2 and f[0] == (f"{anio}-0001", "49,01") and f[1][0] == f"{anio}-0002")
    anota(f"Ctrl+S saved the new quote as {anio}-0002; {anio}-0001 keeps its 49,01")
    busca(libro, pyatspi.ROLE_PUSH_BUTTON, nombre="Cerrar").queryAction().doAction(0)
    espera("the book window closed", lambda: "Libro de cotizaciones" not in ventanas(app))
    tabla = busca(cotizacion, pyatspi.ROLE_TABLE, nombre="Líneas de la cotización")
    teclea_en_celda(tabla, 0, CORTES, "1")
    clic(busca(cotizacion, pyatspi.ROLE_PUSH_BUTTON, nombre="Cerrar"))
    espera("the quote window closed", lambda: "Cotización" not in ventanas(app))


# The profiles window's lists, by their descriptions.
TIPO_DE_PERFIL = "Tipo de perfil; los tubos dicen cómo se terminaron, que fija sus radios"
MEDIDA_DE_PERFIL = "«A medida» para teclear las dimensiones, o una medida de la tabla"


def pesa_un_perfil(app, ventana):
    """Opens the profiles window with Ctrl+P, weighs six metres of UPN 100 from the installed
    profile catalogue in the main window's Aluminio 6061, adds it to the quote, closes the
    window and sees the line in the quote window. Without a window manager a window covers
    the one below it: each is closed before the next is reached."""
    clic(busca(ventana, pyatspi.ROLE_LABEL, nombre="Resultado"))
    pulsa("ctrl+p")
    perfiles = espera("the profiles window", lambda: ventanas(app).get("Perfiles"))
    elige(busca(perfiles, pyatspi.ROLE_COMBO_BOX, descripcion=TIPO_DE_PERFIL), "Perfil U")
    elige(busca(perfiles, pyatspi.ROLE_COMBO_BOX, descripcion=MEDIDA_DE_PERFIL), "UPN 100")
    alto = busca(perfiles, pyatspi.ROLE_TEXT, nombre="Alto (h)")
    espera("the size's height", lambda: texto_de(alto), lambda h: h == "100")
    llena(perfiles, "Largo", "6")
    pulsa("Return")
    # 1345,36 mm² over 6 m at 2,70 g/cm³.
    peso = busca(perfiles, pyatspi.ROLE_LABEL, descripcion="Peso")
    espera("the profile's weight", lambda: peso.name, lambda p: p == "21,795 Kg")
    anota("Ctrl+P, Perfil U (UPN), UPN 100 of the catalogue, 6 m of Aluminio 6061: 21,795 Kg")
    clic(busca(perfiles, pyatspi.ROLE_PUSH_BUTTON, nombre="Agregar a la cotización"))
    mensaje = busca(perfiles, pyatspi.ROLE_LABEL, descripcion="Mensaje")
    espera("the line added", lambda: mensaje.name,
           lambda m: m == "Línea agregada a la cotización.")
    clic(busca(perfiles, pyatspi.ROLE_PUSH_BUTTON, nombre="Cerrar"))
    espera("the profiles window closed", lambda: "Perfiles" not in ventanas(app))
    clic(busca(ventana, pyatspi.ROLE_LABEL, nombre="Resultado"))
    pulsa("ctrl+t")
    cotizacion = espera("the quote window", lambda: ventanas(app).get("Cotización"))
    total = busca(cotizacion, pyatspi.ROLE_LABEL, descripcion="Peso total")
    espera("the quote's total weight", lambda: total.name, lambda t: t == "21,795 Kg")
    anota("Agregar a la cotización: the new quote weighs the profile's 21,795 Kg")
    clic(busca(cotizacion, pyatspi.ROLE_PUSH_BUTTON, nombre="Cerrar"))
    espera("the quote window closed", lambda: "Cotización" not in ventanas(app))


def desde_carpeta_con_catalogos_propios(carpeta):
    print("From a folder with a site's own catalogues")
    propios = ["Acero de la planta", "Bronce de la planta"]
    with open(os.path.join(carpeta, "Inicio.txt"), "w", encoding="cp1252", newline="") as f:
        f.write("Material\tPeso\tUNS\tW.Nr.\r\n")
        f.writelines(f"{nombre}\t8000\t\t\r\n" for nombre in propios)
    for nombre in CATALOGOS[1:]:
        shutil.copy(os.path.join(CARPETA_DATOS, nombre), carpeta)
    proceso, app = arranca(carpeta)
    try:
        ventana = ventana_principal(app)
        comprueba_materiales(ventana, propios, "the site's catalogue")
        termina(proceso, ventana)
    finally:
        if proceso.poll() is None:
            proceso.kill()


def desde_el_menu(carpeta):
    print("From the menu entry")
    entrada = configparser.ConfigParser(interpolation=None)
    entrada.optionxform = str
    entrada.read(ENTRADA_MENU, encoding="utf-8")
    campos = entrada["Desktop Entry"]
    if shutil.which(campos["Exec"].split()[0]) != "/usr/bin/tarelmo":
        raise Falla(f"Exec={campos['Exec']} is not the installed program")
    carpeta_entrada = campos.get("Path", "")
    faltan = [n for n in CATALOGOS if not os.path.isfile(os.path.join(carpeta_entrada, n))]
    if faltan:
        raise Falla(f"Path={carpeta_entrada} lacks {faltan}")
    anota(f"Exec=tarelmo, Path={carpeta_entrada} holds the catalogues")

    # gio starts the program as a desktop does, in the entry's Path.
    antes = {app.get_process_id() for app in pyatspi.Registry.getDesktop(0) if app is not None}
    subprocess.run(["gio", "launch", ENTRADA_MENU], cwd=carpeta, env=entorno(), check=True)

    def nueva():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Tarelmo" and app.get_process_id() not in antes:
                return app
        return None

    app = espera("the program started from the menu", nueva, segundos=30)
    pid = app.get_process_id()
    if os.readlink(f"/proc/{pid}/cwd") != carpeta_entrada:
        raise Falla(f"started in {os.readlink(f'/proc/{pid}/cwd')}, not in {carpeta_entrada}")
    anota(f"started in {carpeta_entrada}")
    ventana = ventana_principal(app)
    comprueba_materiales(ventana, catalogo_instalado(), "the installed catalogue")
    sale(ventana)
    espera("the program ended", lambda: not en_marcha(pid))
    anota("Alt+S ended it")


def main():
    # Accessibility on, as a screen reader turns it on; Qt reads this when it starts.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                   check=True, stdout=subprocess.DEVNULL)
    # Read every name afresh: the cache follows the window only as its events are processed.
    pyatspi.Registry.getDesktop(0).set_cache_mask(Atspi.Cache.NONE)
    try:
        for escena in (desde_carpeta_sin_catalogos, en_castellano,
                       desde_carpeta_con_catalogos_propios, desde_el_menu):
            with tempfile.TemporaryDirectory(prefix="tarelmo-instalado-") as carpeta:
                escena(carpeta)
        escritos = sorted(os.path.relpath(os.path.join(carpeta, nombre), CASA)
                          for carpeta, _, nombres in os.walk(CASA) for nombre in nombres)
        # Qt's file dialog keeps its last folder and view there as it closes; the quote book is
        # there since a quote was saved in it.
        if escritos != [".config/QtProject.conf", ".local/share/Tarelmo/libro.sqlite"]:
            raise Falla(f"the program wrote in its home folder: {escritos}, not only the file"
                        " dialog's settings and the quote book")
        print("The program wrote nothing in its home folder but Qt's file dialog settings and"
              " the quote book it saved in")
    except Falla as falla:
        print(f"FAILED: {falla}", flush=True)
        return 1
    finally:
        shutil.rmtree(CASA)
    return 0


if __name__ == "__main__":
    sys.exit(main())
