#pragma once
// Coded columns shown as texts. The stored value is the position of its text in a list (shifted
// by a constant where the list starts below code 0), or the 'S'/'N' flag whose first text
// stores 'S' and second 'N'. A bound field reads as its text and takes a typed text back as
// its code. Records differ in what a blank or an unknown typed text does, so every binding
// names its rule in TRegras.

#include <QString>
#include <QStringList>

class TField;

namespace TTextosCampo {

// What a blank typed text does.
enum class TEmBranco : quint8 {
    ComoOutroTexto, // looked up like any other text
    ComoOutroTextoSePreenchido, // as ComoOutroTexto, but a null field is left untouched
    Limpa, // clears the field to null, even one already null
    LimpaSePreenchido, // clears a field that has a value; a null one is left untouched
    LimpaTambemEspacos, // as Limpa, and a text of spaces only counts as blank too
};

// What a typed text outside the list does.
enum class TDesconhecido : quint8 {
    MantemValor, // the field keeps what it had
    GuardaMenosUm, // stores -1 (a flag has no such code and keeps what it had)
};

// What a stored code outside the list shows.
enum class TForaDaLista : quint8 { MostraNada, MostraCodigo };

// What a null shows.
enum class TNulo : quint8 { MostraNada, MostraCodigoZero };

enum class TArmazenamento : quint8 { Posicao, SimNao };

struct TRegras {
    TEmBranco EmBranco = TEmBranco::ComoOutroTexto;
    TDesconhecido Desconhecido = TDesconhecido::MantemValor;
    TForaDaLista ForaDaLista = TForaDaLista::MostraNada;
    TNulo Nulo = TNulo::MostraNada;
    int Deslocamento = 0; // stored code = position + Deslocamento ("Sem Erro" first, stored -1)
    TArmazenamento Armazenamento = TArmazenamento::Posicao;
};

// "Sim", "Não": the texts of an 'S'/'N' flag.
const QStringList &TextosSimNao();

// The text pCampo shows under pRegras.
QString Texto(const QStringList &pTextos, const TField &pCampo, const TRegras &pRegras = {});
// Takes the typed pTexto into pCampo under pRegras.
void Guardar(const QStringList &pTextos, TField &pCampo, const QString &pTexto, const TRegras &pRegras = {});

// pCampo shows Texto and takes typed texts through Guardar.
void Ligar(TField &pCampo, const QStringList &pTextos, const TRegras &pRegras = {});
// Read-only columns: pCampo shows Texto; its set-text handler stays as it was.
void Mostrar(TField &pCampo, const QStringList &pTextos, const TRegras &pRegras = {});

} // namespace TTextosCampo
