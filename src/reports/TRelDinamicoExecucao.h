#pragma once
// One run of a stored layout (a SYS_RELATORIO_ITEM row found by its ID): the layout read from
// its LAYOUT blob, the values of its parameters, the executar_antes blocks of its data views
// and the queries that fill its pipelines. The runners of stored layouts share it: the
// background window reads the data on a thread of its own, the runner operations on their
// controller's connection.
//
// A layout's parameters are those of its data views, once each in the order they first appear
// (pipelines in stored order, each view's parameters in its order); names match whole
// identifiers without regard to case. Values reach every statement bound, never as text.

#include "core/Rtl_Variant.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

#include <map>
#include <memory>
#include <vector>

class TAbsDataBase;
class TAbsQuery;
class TAbsRelDataset;
class TAbsTransaction;
class TRptLayout;
class TRptReport;

class TRelDinamicoExecucao : public QObject {
    Q_OBJECT

public:
    // A block of text with its parameters turned into placeholders, and their values in order.
    struct TBlocoVinculado {
        QString Sql;
        QList<Variant> Valores;
    };

    ~TRelDinamicoExecucao() override;

    // The layout of row pRelatorioItemID, read in pTransaction (a read-only one of pDataBase when
    // null). TExceptionValidacao "Relatorio não encontrado" without the row; the layout's own
    // message for a blob of the former platform, a newer or a corrupt one.
    static std::unique_ptr<TRelDinamicoExecucao> Carregar(
        TAbsDataBase &pDataBase, int pRelatorioItemID, TAbsTransaction *pTransaction = nullptr);

    // A layout not stored (the designer's preview); its ID is 0.
    static std::unique_ptr<TRelDinamicoExecucao> DoLayout(const QByteArray &pLayout, const QString &pDescricao);

    int RelatorioItemID() const { return FRelatorioItemID; }
    const QString &Descricao() const { return FDescricao; }
    TRptLayout &Layout() const { return *FLayout; }
    TRptReport &Report() const;

    QStringList Parametros() const;
    // With names, value i goes to the parameter named by name i (a name the layout does not
    // have is passed over); without, value i goes to parameter i. Names and values differing
    // in number, or more values than parameters, are refused. Without values nothing changes.
    void Vincular(const QStringList &pNomes, const QVariantList &pValores);
    // Null for a parameter without a value.
    Variant Valor(const QString &pNome) const;

    // Every parameter of the layout standing in pBloco as a whole identifier (or as ":NAME"),
    // outside literals, quoted identifiers and comments, and not qualified by a dot, becomes a
    // placeholder with its value; the rest of the text keeps its letter case.
    TBlocoVinculado VincularBloco(const QString &pBloco) const;
    // Runs the executar_antes block of every data view, in order, in pTransaction of pDataBase.
    void ExecutarAntes(TAbsDataBase &pDataBase, TAbsTransaction &pTransaction) const;

    // One query per data view with a text, its parameters bound, and one table behind each
    // view's pipeline, which the run fills. Made once, on the thread that owns this object.
    void PrepararDados();
    const QList<QPointer<TAbsQuery>> &Consultas() const { return FConsultas; }
    const QList<QPointer<TAbsRelDataset>> &Tabelas() const { return FTabelas; }
    // Runs the blocks, then reads every query into its table, in pTransaction of pDataBase.
    void AbrirDados(TAbsDataBase &pDataBase, TAbsTransaction &pTransaction);

private:
    TRelDinamicoExecucao();
    // The parameter's name as the layout writes it, or empty.
    QString NomeDoParametro(const QString &pNome) const;

    int FRelatorioItemID = 0;
    QString FDescricao;
    std::unique_ptr<TRptLayout> FLayout;
    std::map<QString, Variant> FValores; // by upper-cased name
    QList<QPointer<TAbsQuery>> FConsultas;
    QList<QPointer<TAbsRelDataset>> FTabelas;
};
