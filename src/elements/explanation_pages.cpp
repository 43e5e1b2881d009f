/*
 * Builds the fixed explanation pages and the wood colour choices once, from literal UTF-8 texts
 * converted with QString::fromUtf8. Each page holds a button label, a heading, a list of items, a
 * note and a column count, plus a few flags set per page after it is built. Each item names its
 * picture either in the finish library (Bron Afwerking, looked up by Houtsoort and Naam) or as an
 * element preview (Bron Preview, looked up by Index and Naam). Uitlegpaginas and Kleurenkeuzes
 * return function-local statics, so their references stay valid for the rest of the program.
 * Uitlegplaatje turns one item into its picture by choosing the library from the item's Bron.
 */
#include "elements/explanation_pages.h"
#include "elements/cls_afwerking.h"
#include "elements/cls_elementen.h"

namespace
{
// A finish-library item. Houtsoort is left at its default unless set afterwards, as for the oak
// item, and Rij defaults to 0.
Uitlegitem afwerking(const char *bijschrift, const char *naam, const char *omschrijving = "", int rij = 0)
{
    Uitlegitem i;
    i.Bijschrift = QString::fromUtf8(bijschrift);
    i.Bron = Plaatjesbron::Afwerking;
    i.Naam = QString::fromUtf8(naam);
    i.Omschrijving = QString::fromUtf8(omschrijving);
    i.Rij = rij;
    return i;
}

// Built as a finish item and then switched to the preview library; Index picks the preview and is
// narrowed to qint16 when the picture is fetched.
Uitlegitem preview(const char *bijschrift, const char *naam, int index, const char *omschrijving = "",
                   int rij = 0)
{
    Uitlegitem i = afwerking(bijschrift, naam, omschrijving, rij);
    i.Bron = Plaatjesbron::Preview;
    i.Index = index;
    return i;
}

// Only the fields every page needs; Gedeeld and the small-text and separator flags keep their
// defaults unless a caller sets them on a named copy.
Uitlegpagina pagina(const char *knop, const char *kop, QList<Uitlegitem> items, const char *noot,
                    int kolommen)
{
    Uitlegpagina p;
    p.Knop = QString::fromUtf8(knop);
    p.Kop = QString::fromUtf8(kop);
    p.Items = std::move(items);
    p.Noot = QString::fromUtf8(noot);
    p.Kolommen = kolommen;
    return p;
}

QList<Uitlegpagina> maakPaginas()
{
    // The order in which pages are appended here is the order Uitlegpaginas returns.
    QList<Uitlegpagina> paginas;

    // Both wood items share the name "houtsoort"; only Houtsoort differs, so the finish library is
    // asked for the same name under two woods.
    Uitlegitem eiken = afwerking("Massief Eiken", "houtsoort");
    eiken.Houtsoort = QStringLiteral("eiken");
    paginas << pagina("Houtsoort", "U kunt in het programma gebruik maken van 2 verschillende houtsoorten",
                      {afwerking("Geloogd Grenen", "houtsoort"), eiken}, "", 2);

    // Door page: four previews of "deur" with indexes 0 to 3 followed by four finish items with
    // Rij 1, on four columns, so each Rij value holds as many items as there are columns.
    Uitlegpagina deuren = pagina(
        "Deuren", "U heeft verschillende mogelijkheden met de deuren en uitzetkleppen in het programma",
        {preview("1 linksdraaiende deur", "deur", 0), preview("1 rechtsdraaiende deur", "deur", 1),
         preview("2 aaneengesloten deuren", "deur", 2), preview("2 inschuifdeuren", "deur", 3),
         afwerking("Geprofileerd raamwerk met vlak paneel", "contralangs", "", 1),
         afwerking("Strak raamwerk met vlak paneel", "pen", "", 1),
         afwerking("Geprofileerd raamwerk met kussen paneel", "bossing", "", 1),
         afwerking("Geheel strak en vlak", "vlak", "", 1)},
        "Het is altijd mogelijk om een van de deuren aan te passen of om een compleet ander soort deur te "
        "nemen. "
        "Informeer daarvoor naar de mogelijkheden.",
        4);
    // Set after pagina() because pagina takes no argument for it; the two entries carry texts
    // about the single doors and about the pair of doors.
    deuren.Gedeeld = {
        {0, 0, 2, QStringLiteral("Om de enkele deuren wordt altijd een 'frame' geplaatst.")},
        {0, 2, 2,
         QStringLiteral("Achter de 2 deuren zit een grote open ruimte. Bij de inschuifdeuren gaat wel meer "
                        "binnenruimte verloren!")}};
    // These three flags are set only on the door page; every other page keeps their defaults,
    // apart from KleineOmschrijvingen on three later pages.
    deuren.KleineBijschriften = true;
    deuren.KleineOmschrijvingen = true;
    deuren.Scheidingslijn = true;
    paginas << deuren;

    // Two previews of "openruimte", indexes 0 and 1, on two columns; the note is an empty text.
    paginas << pagina(
        "Open ruimte", "Er zijn 2 soorten open ruimtes in het programma",
        {preview(
             "Open vak", "openruimte", 0,
             "Een open vak kunt u gebruiken voor bijvoorbeeld de plaatsing van uw DVD speler of Home Cinema "
             "Systeem. U kunt ook altijd weer legplanken toevoegen aan een open vak."),
         preview("Boeken ruimte", "openruimte", 1,
                 "De boekenruimte is gelijk aan het open vak. Het enige verschil is, dat bij het plaatsen "
                 "van het "
                 "onderdeel er standaard al 3 legplanken in zitten.")},
        "", 2);

    // Four previews of "klep" whose indexes 0 to 3 follow the order of the items.
    paginas << pagina("Kleppen", "Er zijn 4 soorten kleppen in het programma",
                      {preview("Standaard klep", "klep", 0, "Dit is een gewone klep voor een open vak."),
                       preview("Uitschuifbare klep", "klep", 1,
                               "De uitschuifbare klep bestaat uit een uitschuifbaar plankje met daarvoor een "
                               "scharnierende klep. "
                               "Hierop kunt u bijvoorbeeld een scanner plaatsen."),
                       preview("Uitzet klep", "klep", 2,
                               "De uitzet klep is een gewonen klep die naar boven toe draait en vergrendelt "
                               "kan worden zodat deze "
                               "open blijft staan."),
                       preview("2 Uitzet kleppen", "klep", 3,
                               "Dit zijn 2 uitzet kleppen naast elkaar met een groot vak er achter.")},
                      "Het is altijd mogelijk om een van de kleppen aan te passen of om een compleet ander "
                      "soort klep te nemen. "
                      "Informeer daarvoor naar de mogelijkheden.",
                      4);

    paginas << pagina(
        "Rolluiken", "Er zijn 2 soorten rolluiken in het programma",
        {preview("Horizontaal rolluik", "rolluik", 0,
                 "Een horizontaal rolluik bestaat uit de aparte rolluiken die naar buiten worden geschoven. "
                 "Doordat "
                 "de rolluiken in de kast verdwijnen gaat er wel een gedeelte van de binnenruimte van dit "
                 "onderdeel "
                 "verloren."),
         preview(
             "Verticaal rolluik", "rolluik", 1,
             "Een verticaal rolluik bestaat uit 1 groot rolluik welke naar boven wordt geschoven. De rolluik "
             "verdwijnt in de kast en daardoor gaat een klein deel van de binnenhoogte verloren.")},
        "Het is altijd mogelijk om een van de rolluiken aan te passen of om een compleet ander soort rolluik "
        "te "
        "nemen. Informeer daarvoor naar de mogelijkheden.",
        2);

    // The drawer items are listed with indexes 0, 3, 2, 1: the item's Index, not its place on the
    // page, picks the preview, so reordering items keeps each caption with its own picture.
    paginas << pagina("Laden", "Er zijn 4 soorten lades in het programma",
                      {preview("CD lade", "lade", 0,
                               "Een cd lade heeft standaard de afmetingen om er een CD rechtop in te kunnen "
                               "zetten. De grote is "
                               "daarna gewoon te veranderen."),
                       preview("DVD lade", "lade", 3,
                               "Een dvd lade heeft standaard de afmetingen om er een DVD op z'n kant in te "
                               "kunnen zetten. De grote "
                               "is daarna gewoon te veranderen."),
                       preview("Dossier lade", "lade", 2,
                               "Een dossierlade is voorzien van 2 houten gelijders aan de binnenkant zodat "
                               "er standaard hangmappen "
                               "in kunnen worden opgehangen."),
                       preview("Gewone lade", "lade", 1,
                               "Een gewone lade is gelijk aan de cd lade alleen heeft deze een beginbreedte "
                               "van 54 cm. De groote "
                               "is daarna gewoon te veranderen.")},
                      "Het is altijd mogelijk om een van de lades aan te passen of om een compleet ander "
                      "soort lade te nemen. "
                      "Informeer daarvoor naar de mogelijkheden bij Drossaver.",
                      4);

    // Here too the order differs from the indexes: preview 1 comes first, then preview 0.
    paginas << pagina(
        "Werkbladen", "Er zijn 2 soorten werkbladen in het programma",
        {preview("Werkblad met klep", "werkblad", 1,
                 "Een werkblad met klep is een groot uitschuifbaar blad met een klep die met haakjes vast "
                 "gezet kan "
                 "worden. Er zijn uitsparingen voor draden van bijvoorbeeld een muis en toetsenbord."),
         preview("Werkblad met klep en laatjes", "werkblad", 0,
                 "Dit werkblad heeft als extra dat er ook 2 kleine opberglades achter de klep zijn "
                 "geplaatst. Voor "
                 "de rest is dit werkblad gelijk aan het andere werkblad.")},
        "Het is altijd mogelijk om een van de werkbladen aan te passen of om een compleet ander soort "
        "werkblad te "
        "nemen. Informeer daarvoor naar de mogelijkheden.",
        2);

    // Six finish items on six columns, so they fill one row with no Rij set.
    Uitlegpagina bladen = pagina(
        "Bladen / Koplijst", "U kunt in het programma gebruik maken van verschillende bladen en lijsten",
        {afwerking("Modern strak blad", "rechtblad",
                   "Dit is een strak blad van 2,8cm dik zonder profiel. U kunt zelf bepalen hoeveel het blad "
                   "oversteekt of invalt en de dikte van het blad."),
         afwerking(
             "Blad met een profiel", "profiel",
             "Dit is een blad van 2,8cm dik met een profiel. U kunt zelf bepalen hoeveel het blad oversteekt "
             "of invalt en de dikte van het blad."),
         afwerking("Met schuine hoek", "schuinblad",
                   "Dit is een strak blad met schuine randen van 3cm dik. U kunt zelf bepalen hoe dik het "
                   "blad moet "
                   "worden."),
         afwerking("Kaplijst", "koplijst", "Dit is een geprofilleerde kaplijst van 5,5cm hoog en breed."),
         afwerking("Sierlijst", "sierlijst",
                   "Dit is een kleine sirelijst om tussen 2 kasten te plaatsen zoals bij de boekenkasten."),
         afwerking("Teruvallende strook", "strook",
                   "Dit is een terugvallende strook om tussen 2 kasten te plaatsen zoals bij de Kordevaal.")},
        "Het is altijd mogelijk om een van de bladen aan te passen of om een compleet ander soort blad te "
        "nemen. "
        "Informeer daarvoor naar de mogelijkheden bij Drossaver.",
        6);
    // Set on the named copy before it is appended, since the list holds its own copy of the page.
    bladen.KleineOmschrijvingen = true;
    paginas << bladen;

    // Seven items on seven columns, again a single row of finish pictures.
    Uitlegpagina poten = pagina(
        "Plintlijsten / Poten",
        "U kunt in het programma gebruik maken van verschillende poten / plintlijsten",
        {afwerking("Blokpoot schuin afgevlakt", "blokpoten",
                   "Dit zijn strakke blokpoten die taps aflopen. De poten zijn 8,5cm hoog en 6,5cm breed."),
         afwerking("Bolpoot", "bolpoten",
                   "Dit zijn bolpoten van 8,5cm hoog en 6,5cm breed of 5,5cm hoog en 5,5cm breed."),
         afwerking("Plintlijst", "plint",
                   "Dit is een hoge plintlijst van 10,5cm hoog (hoogte is aan te passen)."),
         afwerking(
             "Plintlijst terugvallend", "invallendeplint",
             "Dit is een terugvallende plintlijst van 5cm hoog (hoogte en hoveelheid teurgvallen is aan te "
             "passen)."),
         afwerking("Blokpoot", "blokken", "Dit zijn strakke blokpoten. De poten zijn 8cm hoog en 8cm breed."),
         afwerking("RvS poot", "rvspoten",
                   "Dit zijn strakke blokpoot van roestvrij staal. De poten zijn 8cm hoog en 8cm breed of "
                   "8cm hoog en "
                   "5cm breed."),
         afwerking("Tapse poot", "tapsepoten",
                   "Dit zijn taps toelopende blokpoten. De poten zijn 8cm hoog en 8cm breed.")},
        "Het is altijd mogelijk om een van de poten/lijsten aan te passen of om een compleet ander soort "
        "poot of "
        "lijst te nemen. Informeer daarvoor naar de mogelijkheden.",
        7);
    // As with the tops page, the flag must be set before the append below to take effect in the
    // list.
    poten.KleineOmschrijvingen = true;
    paginas << poten;

    // Eight hardware items on four columns: four with Rij 0 and four with Rij 1.
    paginas << pagina("Beslag", "U kunt in het programma gebruik maken van 8 verschillende soorten beslag",
                      {afwerking("Komgreep", "komgreep"), afwerking("Houten knop", "houtenknop"),
                       afwerking("Ring", "ring"), afwerking("Etiketgreep", "etiketgreep"),
                       afwerking("Bronzen knop", "bronzenknop", "", 1),
                       afwerking("RvS greep", "modernegreep", "", 1),
                       afwerking("RvS greep strak groot", "modernrecht", "", 1),
                       afwerking("RvS greep strak klein", "modernklein", "", 1)},
                      "Het is altijd mogelijk om een ander soort beslag te nemen, of om verschillende "
                      "soorten beslag op de kast te "
                      "gebruiken. Informeer daarvoor naar de mogelijkheden.",
                      4);

    // Six interior items on three columns: three with Rij 0 and three with Rij 1.
    Uitlegpagina interieur = pagina(
        "Interieur", "Er zijn 6 onderdelen die u als interieur in andere onderdelen kunt gebruiken",
        {afwerking("Verstelbare legplank", "interieurlegplank",
                   "Deze plank kunt u op iedere gewenste hoogte plaatsen."),
         afwerking("Legplank van glas", "interieurdraaiplateau",
                   "Deze plank van glas kunt u op iedere gewenste hoogte plaatsen."),
         afwerking("Schuifplank", "interieurbokje", "Dit onderdeel bestaat uit een uitschuifbare legplank."),
         afwerking("Lade", "interieurlade", "Deze lade kunt u op iedere gewenste plek plaatsen", 1),
         afwerking("Uitschuifbaar werkblad", "interieurwerkblad",
                   "Dit is een uitschuifbaar werkblad wat achter deuren of een rolluik geplaatst kan worden.",
                   1),
         afwerking("Tussenschot", "interieurtussenschot",
                   "Dit tussenschot kunt u op ieder gewenste plek plaatsen.", 1)},
        "Het is altijd mogelijk om een van de interieuren aan te passen of om een compleet ander soort "
        "interieur te "
        "nemen. Informeer daarvoor naar de mogelijkheden.",
        3);
    interieur.KleineOmschrijvingen = true;
    paginas << interieur;
    return paginas;
}
} // namespace

const QList<Uitlegpagina> &Uitlegpaginas()
{
    // Built on the first call; later calls return the same list.
    static const QList<Uitlegpagina> paginas = maakPaginas();
    return paginas;
}

const QList<Kleurenkeuze> &Kleurenkeuzes()
{
    // Two woods, each with a display name, a lowercase key ("grenen", "eiken", the same values the
    // wood items and the control defaults use) and two lists of three texts each.
    static const QList<Kleurenkeuze> keuzes{
        {QStringLiteral("Grenen"),
         QStringLiteral("grenen"),
         {QStringLiteral("Geloogd Grenen"), QStringLiteral("Creme Wit"), QStringLiteral("Grenen Rood")},
         {QStringLiteral("beitslak"), QStringLiteral("creme"), QStringLiteral("oudrood")}},
        {QStringLiteral("Eiken"),
         QStringLiteral("eiken"),
         {QStringLiteral("Eiken Naturel"), QStringLiteral("Eiken Wit"), QStringLiteral("Eiken Donker")},
         {QStringLiteral("wasnaturel"), QStringLiteral("waswit"), QStringLiteral("donkereiken")}}};
    return keuzes;
}

Picture Uitlegplaatje(const Uitlegitem &item, clsAfwerking &afwerking, clsElementen &elementen)
{
    // Preview items go to the element library with Index and Naam; every other item goes to the
    // finish library with its Houtsoort, which stays empty unless set as for the oak item.
    if (item.Bron == Plaatjesbron::Preview) return elementen.getPreview(qint16(item.Index), item.Naam);
    return afwerking.getPicture(item.Houtsoort, item.Naam);
}
