#include "data/TAbsTable.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

namespace {

// The name as a quoted identifier of the catalogue's upper-case spelling, so that no text
// around it can become part of the statement.
QString SelectDaTabela(const QString &pTableName)
{
    QString nome = pTableName.trimmed().toUpper();
    nome.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QStringLiteral("select * from \"") + nome + QLatin1Char('"');
}

} // namespace

TAbsTable::TAbsTable(QObject *AOwner)
    : TDataSet(AOwner)
{
}

TAbsTable::~TAbsTable() = default;

TAbsDataBase *TAbsTable::AbsDataBase() const
{
    return FAbsDataBase;
}

void TAbsTable::SetAbsDataBase(TAbsDataBase *pAbsDataBase)
{
    FAbsDataBase = pAbsDataBase;
}

TAbsTransaction *TAbsTable::AbsTransaction() const
{
    return FAbsTransaction;
}

void TAbsTable::SetAbsTransaction(TAbsTransaction *pAbsTransaction)
{
    FAbsTransaction = pAbsTransaction;
    if (FAbsTransaction && FAbsTransaction->AbsDataBase())
        SetAbsDataBase(FAbsTransaction->AbsDataBase());
}

void TAbsTable::SetTableName(const QString &pTableName)
{
    if (pTableName.compare(FTableName, Qt::CaseInsensitive) == 0)
        return;
    Close();
    FieldDefs().Clear();
    FTableName = pTableName;
}

template <typename TWork> void TAbsTable::NaTransacao(TWork &&pWork)
{
    if (FAbsTransaction) {
        EmTransacao(*FAbsTransaction, [&] { pWork(*FAbsTransaction); });
        return;
    }
    if (!FAbsDataBase)
        throw TExceptionErroInterno(QStringLiteral("Tabela %1 sem conexão!").arg(FTableName));
    std::unique_ptr<TAbsTransaction> propria(FAbsDataBase->GetNewAbsTransactionReadOnly());
    EmTransacao(*propria, [&] { pWork(*propria); });
}

std::unique_ptr<TAbsQuery> TAbsTable::NovaConsulta(TAbsTransaction &pTransacao) const
{
    std::unique_ptr<TAbsQuery> consulta(pTransacao.GetNewAbsQuery());
    consulta->SQL().SetText(SelectDaTabela(FTableName));
    return consulta;
}

void TAbsTable::UpdateFieldDefs()
{
    NaTransacao([&](TAbsTransaction &pTransacao) {
        const std::unique_ptr<TAbsQuery> consulta = NovaConsulta(pTransacao);
        consulta->Prepare();
        FieldDefs() = consulta->FieldDefs();
    });
}

void TAbsTable::Open()
{
    if (Active())
        return;
    if (FieldDefs().Count() == 0)
        UpdateFieldDefs();
    NaTransacao([&](TAbsTransaction &pTransacao) {
        const std::unique_ptr<TAbsQuery> consulta = NovaConsulta(pTransacao);
        consulta->SetUniDirectional(true);
        consulta->Open();
        // Columns by name: definitions of the table may have been edited since they were read.
        std::vector<int> origem;
        DisableControls();
        try {
            TDataSet::Open();
            for (int i = 0; i < FieldCount(); ++i) {
                const TField *campo = consulta->FindField(Fields(i)->FieldName());
                origem.push_back(campo ? campo->Index() : -1);
            }
            QList<Variant> linha(FieldCount());
            for (; !consulta->Eof(); consulta->Next()) {
                for (int i = 0; i < FieldCount(); ++i)
                    linha[i] = origem[i] < 0 ? Variant::Null() : consulta->Fields(origem[i])->AsVariant();
                AppendStoredRow(linha);
            }
            First();
        } catch (...) {
            Close();
            EnableControls();
            throw;
        }
        EnableControls();
    });
}
