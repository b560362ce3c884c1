#include "reports/TRelDinamicoExecucao.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TBlocoExecutarAntes.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/fb/TFbSqlText.h"
#include "reportengine/TRptLayout.h"
#include "reportengine/TRptPipeline.h"
#include "reports/TOpenCnsThreading.h"

namespace {

bool CaracterDeIdentificador(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

QString Chave(const QString &pNome)
{
    return pNome.trimmed().toUpper();
}

// Null for no value: a parameter the server receives as unassigned would be refused.
Variant ValorDoParametro(const QVariant &pValor)
{
    const Variant valor = Variant::FromQVariant(pValor);
    return valor.IsNullOrEmpty() ? Variant::Null() : valor;
}

} // namespace

TRelDinamicoExecucao::TRelDinamicoExecucao() = default;

TRelDinamicoExecucao::~TRelDinamicoExecucao()
{
    // The pipelines let go of the tables before the tables go.
    for (TRptPipeline *pipeline : FLayout ? FLayout->Pipelines() : std::vector<TRptPipeline *> {})
        pipeline->SetDataSet(nullptr);
}

std::unique_ptr<TRelDinamicoExecucao> TRelDinamicoExecucao::Carregar(
    TAbsDataBase &pDataBase, int pRelatorioItemID, TAbsTransaction *pTransaction)
{
    std::unique_ptr<TAbsTransaction> propria;
    TAbsTransaction *transacao = pTransaction;
    if (!transacao) {
        propria.reset(pDataBase.GetNewAbsTransactionReadOnly());
        transacao = propria.get();
    }
    transacao->StartTransaction();
    TAbsQuery consulta;
    consulta.SetAbsDataBase(&pDataBase);
    consulta.SetAbsTransaction(transacao);
    consulta.SQL().SetText(
        QStringLiteral("select ID, DESCRICAO, LAYOUT from SYS_RELATORIO_ITEM where ID = :ID"));
    consulta.ParamByName(QStringLiteral("ID")).SetAsInteger(pRelatorioItemID);
    consulta.Open();
    const bool achou = !consulta.IsEmpty();
    const QString descricao
        = achou ? consulta.FieldByName(QStringLiteral("DESCRICAO")).AsString() : QString();
    const QByteArray blob = achou ? consulta.FieldByName(QStringLiteral("LAYOUT")).AsBytes() : QByteArray();
    consulta.Close();
    transacao->Commit();
    if (!achou)
        throw TExceptionValidacao(QStringLiteral("Relatorio não encontrado"));
    std::unique_ptr<TRelDinamicoExecucao> execucao = DoLayout(blob, descricao);
    execucao->FRelatorioItemID = pRelatorioItemID;
    return execucao;
}

std::unique_ptr<TRelDinamicoExecucao> TRelDinamicoExecucao::DoLayout(
    const QByteArray &pLayout, const QString &pDescricao)
{
    std::unique_ptr<TRelDinamicoExecucao> execucao(new TRelDinamicoExecucao);
    execucao->FDescricao = pDescricao;
    try {
        execucao->FLayout = TRptLayout::Load(pLayout);
    } catch (const ERptError &E) {
        throw TExceptionValidacao(E.Message());
    }
    return execucao;
}

TRptReport &TRelDinamicoExecucao::Report() const
{
    return FLayout->Report();
}

QStringList TRelDinamicoExecucao::Parametros() const
{
    QStringList nomes;
    QStringList chaves;
    for (TRptPipeline *pipeline : FLayout->Pipelines()) {
        for (const TRptDataViewParameter &parametro : FLayout->DataView(*pipeline).Parameters) {
            if (chaves.contains(Chave(parametro.Name)))
                continue;
            chaves << Chave(parametro.Name);
            nomes << parametro.Name;
        }
    }
    return nomes;
}

QString TRelDinamicoExecucao::NomeDoParametro(const QString &pNome) const
{
    for (const QString &nome : Parametros())
        if (Chave(nome) == Chave(pNome))
            return nome;
    return QString();
}

void TRelDinamicoExecucao::Vincular(const QStringList &pNomes, const QVariantList &pValores)
{
    if (pValores.isEmpty())
        return;
    const QStringList parametros = Parametros();
    if (!pNomes.isEmpty() && pNomes.size() != pValores.size())
        throw TExceptionValidacao(QStringLiteral("Foram informados %1 nomes de parâmetros para %2 valores.")
                                      .arg(pNomes.size())
                                      .arg(pValores.size()));
    if (pNomes.isEmpty() && pValores.size() > parametros.size())
        throw TExceptionValidacao(
            QStringLiteral("Foram informados %1 valores para os %2 parâmetros do layout.")
                .arg(pValores.size())
                .arg(parametros.size()));
    for (int i = 0; i < pValores.size(); ++i) {
        const QString nome = pNomes.isEmpty() ? parametros.at(i) : NomeDoParametro(pNomes.at(i));
        if (!nome.isEmpty())
            FValores[Chave(nome)] = ValorDoParametro(pValores.at(i));
    }
}

Variant TRelDinamicoExecucao::Valor(const QString &pNome) const
{
    const auto valor = FValores.find(Chave(pNome));
    return valor == FValores.end() ? Variant::Null() : valor->second;
}

TRelDinamicoExecucao::TBlocoVinculado TRelDinamicoExecucao::VincularBloco(const QString &pBloco) const
{
    TBlocoVinculado vinculado;
    int i = 0;
    while (i < pBloco.size()) {
        const int opaco = TFbSqlText::OpaqueLength(pBloco, i);
        if (opaco > 0) {
            vinculado.Sql += pBloco.mid(i, opaco);
            i += opaco;
            continue;
        }
        const QChar anterior = i > 0 ? pBloco.at(i - 1) : QChar();
        const bool inicio
            = (pBloco.at(i).isLetter() || pBloco.at(i) == u'_') && !CaracterDeIdentificador(anterior);
        if (!inicio) {
            vinculado.Sql += pBloco.at(i++);
            continue;
        }
        int fim = i;
        while (fim < pBloco.size() && CaracterDeIdentificador(pBloco.at(fim)))
            ++fim;
        const QString identificador = pBloco.mid(i, fim - i);
        const bool qualificado = anterior == u'.';
        const QString nome = qualificado ? QString() : NomeDoParametro(identificador);
        if (nome.isEmpty()) {
            vinculado.Sql += identificador;
        } else {
            if (anterior == u':')
                vinculado.Sql.chop(1);
            vinculado.Sql += u'?';
            vinculado.Valores << Valor(nome);
        }
        i = fim;
    }
    return vinculado;
}

void TRelDinamicoExecucao::ExecutarAntes(TAbsDataBase &pDataBase, TAbsTransaction &pTransaction) const
{
    for (TRptPipeline *pipeline : FLayout->Pipelines()) {
        const QString texto = FLayout->DataView(*pipeline).Sql.trimmed();
        const QString bloco = TBlocoExecutarAntes::Localizar(texto).Conteudo(texto);
        if (bloco.trimmed().isEmpty())
            continue;
        const TBlocoVinculado vinculado = VincularBloco(bloco);
        pDataBase.ExecuteSQL(&pTransaction, vinculado.Sql, vinculado.Valores);
    }
}

void TRelDinamicoExecucao::PrepararDados()
{
    if (!FConsultas.isEmpty())
        return;
    for (TRptPipeline *pipeline : FLayout->Pipelines()) {
        const QString texto = FLayout->DataView(*pipeline).Sql.trimmed();
        if (texto.isEmpty())
            continue;
        auto *consulta = new TAbsQuery(this);
        consulta->SQL().SetText(texto);
        for (const QString &nome : consulta->ParamNames())
            consulta->ParamByName(nome).SetValue(Valor(nome));
        auto *tabela = new TAbsRelDataset(this);
        tabela->setObjectName(pipeline->objectName());
        pipeline->SetDataSet(tabela);
        pipeline->OpenDataSource = false;
        pipeline->CloseDataSource = false;
        FConsultas << consulta;
        FTabelas << tabela;
    }
}

void TRelDinamicoExecucao::AbrirDados(TAbsDataBase &pDataBase, TAbsTransaction &pTransaction)
{
    PrepararDados();
    pTransaction.StartTransaction();
    try {
        ExecutarAntes(pDataBase, pTransaction);
        for (int i = 0; i < FConsultas.size(); ++i) {
            TAbsQuery &consulta = *FConsultas.at(i);
            consulta.SetAbsDataBase(&pDataBase);
            consulta.SetAbsTransaction(&pTransaction);
            consulta.SetUniDirectional(true);
            TOpenCnsThreading::Copiar(consulta, *FTabelas.at(i));
        }
        pTransaction.Commit();
    } catch (...) {
        pTransaction.Rollback();
        throw;
    }
}
