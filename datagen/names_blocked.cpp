// Full names of well-known footballers, coaches and other public figures
// that the name pools could put together by chance. A generated person
// whose name folds to one of these is drawn again.
#include <algorithm>
#include <string>
#include <vector>

#include "datagen/names.h"

namespace datagen {

namespace {

// Written in UTF-8 with accents, and limited to the letters of Latin-1: to_latin1 throws on
// anything else, so a single entry with a Polish ł would make the lookup fail as a whole, not just
// be skipped. The order is free because the list is sorted before use. Accents and case need no
// second entry, but another spelling does: Mohamed, Mohammad and Muhammad Ali fold to MOHAMEDALI,
// MOHAMMADALI and MUHAMMADALI. Use the spelling of the name pools, or the entry will not match
// what they produce.
constexpr std::string_view blocked_names[] = {
    // Britain and Ireland
    "Ben White", "Luke Shaw", "Scott Parker", "Tom Davies", "Billy Wright", "Mark Wright",
    "Lee Dixon", "Paul Parker", "Mark Hughes", "Jack Taylor", "Adam Johnson", "Ben Davies",
    "Ryan Mason", "Jack Harrison", "Harry Wilson", "Callum Wilson", "Josh King", "Joe Allen",
    "Paul Robinson", "Liam Cooper", "Kieran Richardson", "Connor Roberts", "Craig Dawson",
    "Lewis Cook", "Daniel James", "Kevin Campbell", "Harry Kane", "Kyle Walker",
    "Jordan Henderson", "James Milner", "Alan Smith", "Gary Neville", "Phil Neville",
    "Bobby Moore", "Tony Adams", "John Barnes", "Michael Owen", "Ashley Young",
    "Glen Johnson", "Joe Cole", "Ashley Cole", "Andy Cole", "Ben Foster", "Joe Hart",
    "Danny Rose", "Reece James", "Luke Young", "Tom Taylor", "Jamie Murphy",
    "Andrew Robertson", "Ryan Fraser", "Craig Gordon", "Duncan Ferguson", "Lewis Ferguson",
    "Alex Ferguson", "Scott Brown", "Kenny Miller", "Greg Taylor", "Niall Quinn",
    "Kevin Doyle", "Shane Duffy", "Jamie McGrath", "Paul McGrath", "Sean Murphy",
    "Kevin Kelly", "Liam Kelly", "Gareth Barry", "Rhys Williams",
    // Italy
    "Paolo Rossi", "Giuseppe Rossi", "Marco Rossi", "Roberto Mancini", "Gianluca Mancini",
    "Antonio Conte", "Daniele Conti", "Andrea Conti", "Claudio Gentile",
    "Lorenzo Pellegrini", "Luca Pellegrini", "Francesco Caputo", "Stefano Fiore",
    "Federico Gatti", "Federico Marchetti", "Riccardo Ferri", "Gianluca Vialli",
    "Andrea Ferrari", "Luca Toni", "Marco Bellini", "Simone Inzaghi", "Mattia Caldara",
    // Spain and the Hispanic world
    "Sergio Ramos", "Fernando Torres", "Jesús Navas", "Raúl González", "Raúl García",
    "Javier Martínez", "Carlos Soler", "Rodrigo Moreno", "Alberto Moreno", "Jorge Molina",
    "Iván Campo", "Javier Aguirre", "Luis Suárez", "Borja Iglesias", "Sergio García",
    "Diego López", "Ander Herrera", "Marcos Alonso", "Nacho Fernández", "Daniel Carvajal",
    "Pablo Sarabia", "Antonio López", "David Villa", "Diego Costa", "Luis Enrique",
    "Luis Díaz", "Carlos Sánchez", "Alexis Sánchez", "Julián Álvarez", "Emiliano Martínez",
    "Nicolás González", "Joaquín Correa", "Cristian Romero", "Gonzalo Martínez",
    "José Giménez", "Martín Cáceres", "Óscar Cardozo", "Héctor Herrera", "Héctor Moreno",
    "Raúl Jiménez", "Jorge Campos", "Luis Hernández", "Luis Chávez", "Javier Hernández",
    "Cristian Zapata", "Jhon Arias", "Santiago Arias", "Yerson Mosquera",
    "Matías Fernández", "Brian Ruiz", "Carlos Gómez", "Juan Pérez", "Diego Martínez",
    "Edison Álvarez", "Wilmer Barrios", "Martín Palermo", "Jorge Valdivia", "Juan Román",
    // Portugal, Brazil, Portuguese-speaking Africa
    "Bruno Fernandes", "Bernardo Silva", "André Silva", "Nuno Mendes", "Ricardo Pereira",
    "Rui Costa", "Paulo Sousa", "Fernando Santos", "Nuno Gomes", "Jorge Costa",
    "Ricardo Carvalho", "Paulo Ferreira", "Hugo Almeida", "Rúben Neves", "Gonçalo Ramos",
    "Pedro Gonçalves", "Rui Silva", "Tiago Mendes", "João Pereira", "Jorge Mendes",
    "Thiago Silva", "Lucas Moura", "Douglas Costa", "Gabriel Barbosa", "Matheus Cunha",
    "Everton Ribeiro", "Everton Soares", "Daniel Alves", "Leonardo Araújo", "Cássio Ramos",
    "Marcelo Vieira", "Diego Ribas", "Rafael Silva", "Fernando Lima", "Vitor Roque",
    "Nelson Semedo", "Gelson Fernandes", "Bruno Varela", "Gabriel Jesus", "Bruno Henrique",
    // France and French-speaking Africa
    "Laurent Blanc", "Thomas Meunier", "Lucas Hernandez", "Théo Hernandez", "Loïc Rémy",
    "Antoine Dupont", "Maxime Lopez", "Benjamin André", "Léo Dubois", "Vincent Guérin",
    "Laurent Robert", "Olivier Dacourt", "Thomas Lemar", "Nicolas Pépé",
    "Salif Keita", "Seydou Keita", "Moussa Sissoko", "Moussa Dembélé", "Ousmane Dembélé",
    "Ibrahima Konaté", "Cheikh Kouyaté", "Idrissa Gueye", "Pape Gueye", "Adama Traoré",
    "Ibrahima Traoré", "Alain Traoré", "Bakary Koné", "Moussa Konaté", "Souleymane Camara",
    "Abdoulaye Diallo", "Aliou Cissé", "Pape Sarr", "Seydou Doumbia", "Karim Konaté",
    "Patrick Mboma", "Jean Makoun", "Eric Bailly", "Didier Drogba", "Didier Deschamps",
    // Germany, Austria, Switzerland, the Netherlands, Belgium
    "Thomas Müller", "Gerd Müller", "Timo Werner", "Jens Lehmann", "Julian Brandt",
    "Christoph Kramer", "Christoph Krämer", "Jonas Hofmann", "Robin Koch",
    "Maximilian Arnold", "Timo Horn", "Marco Richter", "Lars Bender", "Sven Bender",
    "Felix Magath", "Christian Günter", "Dennis Schröder", "Andreas Möller", "Tim Wiese",
    "Luuk de Jong", "Siem de Jong", "Frank de Boer", "Ronald de Boer", "Mark van Bommel",
    "Dirk Kuyt", "Jesse Bos",
    // The Nordic countries
    "Christian Eriksen", "Henrik Larsson", "Emil Forsberg", "Andreas Christensen",
    "Christian Poulsen", "Thomas Sørensen", "Martin Jørgensen", "Mathias Jensen",
    "Jens Larsen", "Morten Olsen", "Henrik Larsen", "Lars Olsen", "Jakob Poulsen",
    "Marcus Berg", "Sebastian Larsson", "Anders Svensson", "Pontus Jansson",
    "Gustav Svensson", "Jesper Karlsson", "Joakim Nilsson", "Daniel Larsson",
    "Morten Pedersen", "Markus Henriksen", "Marcus Pedersen", "Erik Hamrén",
    "Aron Gunnarsson", "Birkir Bjarnason", "Jóhann Guðmundsson", "Hannes Halldórsson",
    "Ragnar Sigurðsson", "Kári Árnason", "Hörður Magnússon", "Arnór Sigurðsson",
    "Albert Guðmundsson", "Sverrir Ingason", "Hólmar Eyjólfsson", "Stefán Þórðarson",
    "Brynjar Gunnarsson", "Antti Niemi", "Niko Hämäläinen", "Leo Väisänen",
    "Janne Saarinen", "Joonas Tamm",
    // Central and Eastern Europe, the Balkans
    "Piotr Zielinski", "Sebastian Szymanski", "Jakub Kaminski", "Damian Szymanski",
    "Kacper Kozlowski", "Radoslaw Majewski", "Marcin Wasilewski", "Arkadiusz Glowacki",
    "Szymon Marciniak", "Marcin Kaminski", "Antonín Barák", "Filip Novák",
    "Vladimír Weiss", "Stanislav Sesták", "Ádám Szalai", "Attila Szalai", "Gábor Király",
    "Ádám Nagy", "Krisztián Németh", "Roland Juhász", "Sándor Kocsis", "László Kiss",
    "Botond Balogh", "Barnabás Varga", "Adrian Ilie", "Dan Petrescu", "Razvan Marin",
    "Nicolae Stanciu", "Florin Tanase", "Costin Lazar", "Stefan Radu", "Ionut Radu",
    "Mihai Popescu", "Martin Petrov", "Emil Kostadinov", "Georgi Ivanov",
    "Nikolay Mihaylov", "Georgi Milanov", "Dimitar Iliev", "Plamen Iliev",
    "Giorgos Masouras", "Dimitris Limnios", "Manolis Siopis", "Kyriakos Papadopoulos",
    "Stelios Giannakopoulos", "Valon Berisha", "Besart Berisha", "Marko Babic",
    "Ivan Juric", "Milan Jovanovic", "Ivan Ilic", "Stefan Savic", "Stefan Mitrovic",
    "Andrija Zivkovic", "Stefan Ristovski", "Jasmin Kurtic", "Jan Mlakar",
    "Dejan Stankovic", "Mateo Kovacic", "Nemanja Matic", "Igor Denisov", "Dmitri Tarasov",
    "Andrei Semenov", "Sergei Petrov", "Andriy Shevchenko", "Viktor Kovalenko",
    "Serhiy Nazarenko", "Taras Shevchenko", "Artem Kravets", "Oleksandr Kucher",
    "Burak Yilmaz", "Volkan Demirel", "Salih Özcan", "Umut Bulut", "Emre Can",
    "Semih Kaya", "Enes Ünal", "Arda Turan", "Arda Güler", "Irfan Can", "Baris Yilmaz",
    "Otar Kakabadze", "Jaba Kankava", "Levan Kobiashvili", "Zurab Davitashvili",
    "Tal Ben-Haim", "Ben Sahar", "Dor Peretz", "Dan Biton", "Eli Ohana", "Avi Cohen",
    "Omer Golan", "Andrea Agius", "Steve Borg", "Ryan Camilleri", "Zach Muscat",
    "Jean Borg",
    // Africa, Asia, the Middle East, the Caribbean, Oceania
    "Ahmed Musa", "John Obi", "Stephen Appiah", "Emmanuel Frimpong", "John Mensah",
    "Jonathan Mensah", "Eric Addo", "Lamin Jallow", "Ebrima Darboe", "Kwame Nkrumah",
    "Teboho Mokoena", "Thulani Hlatshwayo", "Knowledge Musona", "Getaneh Kebede",
    "Ahmed Hassan", "Hossam Hassan", "Amr Zaki", "Ahmed Fathy", "Omar Gaber",
    "Salem Al-Dawsari", "Yasser Al-Qahtani", "Sami Al-Jaber", "Saleh Al-Shehri",
    "Abdelkarim Hassan", "Saad Al-Sheeb", "Ahmed Khalil", "Younis Mahmoud",
    "Tarek Hamed", "Mostafa Mohamed", "Mohamed Ali", "Mohammad Ali", "Muhammad Ali",
    "Ali Maaloul", "Seifeddine Jaziri", "Mustapha Hajji", "Mustapha Hadji", "Ali Karimi",
    "Karim Bagheri", "Milad Mohammadi", "Vahid Amiri", "Omid Ebrahimi", "Majid Hosseini",
    "Rahman Rezaei", "Yasuhito Endo", "Makoto Hasebe", "Wataru Endo", "Junya Ito",
    "Hiroki Sakai", "Gotoku Sakai", "Ayase Ueda", "Yuki Kobayashi", "Yuki Abe",
    "Sho Ito", "Hiroki Ito", "Lei Wu", "Ming Yao", "Long Tan", "Evan Dimas",
    "Anirudh Thapa", "Manvir Singh", "Imran Khan", "Benjamin Totori", "Leon Bailey",
    "Levi Garcia", "Kemar Lawrence", "Alvas Powell", "Jermaine Johnson",
    "Daniel Johnson", "Kevin Molino",
};

}  // namespace

// Compares whole names, so sharing a surname with an entry blocks nobody. Folding drops spaces, so
// it makes no difference where the first name ends: Luuk + de Jong and Luuk de + Jong both give
// LUUKDEJONG. The order of the arguments does matter, since the entries have the first name in
// front. Both parts must still be UTF-8; a name already turned into Latin-1 makes to_latin1 throw
// at a byte such as 0xE9.
bool is_blocked_full_name(std::string_view first_utf8, std::string_view last_utf8)
{
    // Built on the first call and kept for the rest of the run, so later calls pay for folding one
    // name and a binary search. The initialisation of a function-local static is thread-safe, and
    // the vector is const afterwards. If an entry makes the lambda throw, the static stays
    // uninitialised and the next call tries again, with the same result.
    static const std::vector<std::string> folded = [] {
        std::vector<std::string> v;
        // Entries take the same two steps as the names being tested. Conversion has to come first,
        // because folding works byte by byte and would misread UTF-8. Stefán Þórðarson becomes
        // STEFANTORDARSON; the space is gone, which matches a key joined without one. Christoph
        // Kramer and Christoph Krämer end up as the same string twice, which does the search no
        // harm.
        for (std::string_view b : blocked_names)
            v.push_back(fold_for_compare(to_latin1(b)));
        // The binary search needs ascending order under the comparison it uses itself, that of
        // std::string. Without this line it would miss entries depending on where they stand in
        // the source list.
        std::sort(v.begin(), v.end());
        return v;
    }();
    // Folding the parts and joining them equals folding the full name, because each character is
    // folded on its own: Jesús and Navas give JESUS + NAVAS. An empty part adds nothing, and two
    // empty parts give an empty key, which no entry equals. A name outside Latin-1 throws here
    // instead of passing as unblocked.
    const std::string key =
        fold_for_compare(to_latin1(first_utf8)) + fold_for_compare(to_latin1(last_utf8));
    // The whole key has to match. Tom Davies blocks TOMDAVIES, but neither TOMDAVIS nor a longer
    // name that begins the same way.
    return std::binary_search(folded.begin(), folded.end(), key);
}

}  // namespace datagen
