#pragma once
// The coded columns of PARAMETROS and the words screens show for them: flags stored as 'S' or
// 'N' and shown as "Sim" or "Não", and integer columns storing the position, from 0, of a text
// in the column's own list. One table drives both directions, so a text and its code cannot
// drift apart.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class TField;

// A column stored as a code and shown as a word; record classes of other tables use it too.
struct TColunaCodificada {
    enum TTipo : quint8 {
        Flag,
        // A text not in the list stores -1.
        Lista,
        // A text not in the list leaves the value as it was.
        ListaMantemInvalido,
    };

    QString Coluna;
    TTipo Tipo;
    QStringList Textos; // by code; empty for flags

    // The text of the stored value: empty for null, for a flag whose first character is
    // neither 'S' nor 'N', and for a code outside the list.
    QString Texto(const TField &pField) const;
    // Stores the value of a text; an empty text, and a flag text other than "Sim" or "Não"
    // (exact case), change nothing.
    void SetTexto(TField &pField, const QString &pTexto) const;
    // Shows and takes the field's value through this table (its get-text and set-text
    // handlers); the entry must outlive the field.
    void Ligar(TField &pField) const;
};

// A table of coded columns by column name, for the tables' look-ups; the table must outlive it.
class TIndiceColunasCodificadas {
public:
    explicit TIndiceColunasCodificadas(const QList<TColunaCodificada> &pTabela);
    // nullptr for a column that is not coded (name in any case).
    const TColunaCodificada *Codigo(const QString &pColuna) const;

private:
    QHash<QString, const TColunaCodificada *> FPorColuna;
};

class TCfg_ParametroCodigos {
public:
    TCfg_ParametroCodigos() = delete;

    static const QList<TColunaCodificada> &Tabela();
    // nullptr for a column that is not coded (name in any case).
    static const TColunaCodificada *Codigo(const QString &pColuna);
    // The texts a control offers for the column: "Sim" and "Não" for a flag.
    static QStringList Textos(const QString &pColuna);

    static const QString Sim; // "Sim"
    static const QString Nao; // "Não"
};
