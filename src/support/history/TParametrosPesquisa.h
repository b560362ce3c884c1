#pragma once
// The typed texts of a query's conditions, kept as bound values: each condition asks for a
// placeholder that holds its text, and the query binds them all after setting its statement.
// "%" and "_" typed by the user keep their LIKE meaning; a quote is only a character.

#include <QString>
#include <QStringList>

class TAbsQuery;

class TParametrosPesquisa {
public:
    // A placeholder holding "%" pTexto "%", as a text the statement may compare with a blob.
    QString Contem(const QString &pTexto);
    // A placeholder holding pTexto itself.
    QString Valor(const QString &pTexto);
    void Limpar() { FValores.clear(); }
    // Binds every placeholder pQuery's statement holds.
    void Atribuir(TAbsQuery &pQuery) const;

private:
    QStringList FValores;
};
