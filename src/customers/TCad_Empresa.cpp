#include "customers/TCad_Empresa.h"

#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

const QString kEndereco = u"select %1 E.TIPO, E.LOGRADOURO, E.NUMERO, E.COMPLEMENTO, E.BAIRRO, E.UF, E.CEP, "
                          "Ibge.MUNICIPIO CIDADE from CADASTRO_ENDERECO E "
                          "left join UF_MUNICIPIO_IBGE Ibge on Ibge.ID = E.FK_UF_MUNICIPIO_IBGE "
                          "where E.FK_CADASTRO = :ID and E.TIPO_ENDERECO = %2 order by E.ID"_s;

bool Preenchido(const TField &pField)
{
    return !pField.IsNull() && !pField.AsString().isEmpty();
}

std::string Texto(const TField &pField)
{
    return pField.AsString().toStdString();
}

} // namespace

const QStringList &TextosRegimeApuracaoICMS()
{
    return TCad_Cadastro::TextosRegimeApuracaoICMS();
}

const QStringList &TextosCRT()
{
    static const QStringList textos
        = { u"1 - Simples Nacional"_s, u"2 - Simples Nacional - Excesso de sublimite da receita bruta"_s,
              u"3 - Regime Normal"_s, u"4 - Mei"_s };
    return textos;
}

void TCad_Empresa::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_Cadastro::DataSetNewRecord(pDataSet);
    if (!EmEdicaoNormal())
        return;
    Campo(u"CONTRIBUINTE_ICMS"_s)->Clear();
    Campo(u"CHK_EMPRESA"_s)->SetAsString(u"S"_s);
}

// Only rows a user posts: loading, sending or deleting a company without a contributor kind
// must not fail.
void TCad_Empresa::DataSetBeforePost(TDataSet *pDataSet)
{
    TCad_Cadastro::DataSetBeforePost(pDataSet);
    if (!ValidaAoGravar())
        return;
    Campo(u"CHK_EMPRESA"_s)->SetAsString(u"S"_s);
    if (Campo(u"CONTRIBUINTE_ICMS"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o campo Contribuinte ICMS!"_s);
}

int TCad_Empresa::GetEmpresaCodigo()
{
    for (int codigo = 1; codigo <= 100; ++codigo)
        if (FDefTabela.DataBase
                ->GetLookup(Variant(codigo), u"ID"_s, u"CADASTRO"_s, u"ID"_s, {}, nullptr, false)
                .IsNullOrEmpty())
            return codigo;
    return 101;
}

QString TCad_Empresa::TextoEndereco(const TDataSet &pEndereco)
{
    const auto campo = [&](const char *pNome) -> const TField & {
        return pEndereco.FieldByName(QString::fromLatin1(pNome));
    };
    QString texto;
    if (Preenchido(campo("TIPO")))
        texto += campo("TIPO").AsString();
    if (Preenchido(campo("LOGRADOURO")))
        texto += u' ' + campo("LOGRADOURO").AsString();
    if (Preenchido(campo("NUMERO")) && campo("NUMERO").AsString().trimmed() != u"0"_s)
        texto += u", "_s + campo("NUMERO").AsString();
    for (const char *parte : { "COMPLEMENTO", "BAIRRO", "CIDADE" })
        if (Preenchido(campo(parte)))
            texto += u", "_s + campo(parte).AsString();
    if (Preenchido(campo("UF")))
        texto += u'/' + campo("UF").AsString();
    if (Preenchido(campo("CEP"))) {
        const QString cep = campo("CEP").AsString();
        texto += u" - CEP: "_s + u"%1-%2"_s.arg(cep.left(5), cep.mid(5, 3));
    }
    return texto;
}

QString TCad_Empresa::GetJsonAtual()
{
    const Variant id = Campo(u"ID"_s)->AsVariant();
    nlohmann::ordered_json empresa = nlohmann::ordered_json::object();
    const std::unique_ptr<TAbsQuery> consulta(FTransaction->GetNewAbsQuery());
    const auto abrir = [&](const QString &pSQL) -> TAbsQuery & {
        consulta->Close();
        consulta->SQL().SetText(pSQL);
        consulta->ParamByName(u"ID"_s).SetValue(id);
        consulta->Open();
        return *consulta;
    };
    FTransaction->StartTransaction();
    try {
        if (TAbsQuery &cadastro
            = abrir(u"select CNPJ_CPF, RAZAO_SOCIAL, FANTASIA from CADASTRO where ID = :ID"_s);
            !cadastro.IsEmpty()) {
            empresa["CNPJ"] = Texto(cadastro.FieldByName(u"CNPJ_CPF"_s));
            empresa["RAZAO"] = Texto(cadastro.FieldByName(u"RAZAO_SOCIAL"_s));
            empresa["FANTASIA"] = Texto(cadastro.FieldByName(u"FANTASIA"_s));
        }
        FTransaction->Rollback();
        FTransaction->StartTransaction();
        if (TAbsQuery &fiscal = abrir(u"select CEI from CADASTRO_FISCAL where FK_CADASTRO = :ID"_s);
            !fiscal.IsEmpty())
            empresa["CEI"] = Texto(fiscal.FieldByName(u"CEI"_s));
        FTransaction->Rollback();
        FTransaction->StartTransaction();
        if (TAbsQuery &fatura = abrir(kEndereco.arg(u"first 1"_s, u"0"_s)); !fatura.IsEmpty())
            empresa["ENDERECO_FATURA"] = TextoEndereco(fatura).toStdString();
        FTransaction->Rollback();
        FTransaction->StartTransaction();
        nlohmann::ordered_json servicos = nlohmann::ordered_json::array();
        TAbsQuery &prestacao = abrir(kEndereco.arg(u"E.ID, E.DESCRICAO,"_s, u"4"_s));
        for (prestacao.First(); !prestacao.Eof(); prestacao.Next())
            servicos.push_back({ { "ID", prestacao.FieldByName(u"ID"_s).AsInteger() },
                { "DESCRICAO", Texto(prestacao.FieldByName(u"DESCRICAO"_s)) },
                { "ENDERECO", TextoEndereco(prestacao).toStdString() } });
        empresa["END_PRESTACAO_SERVICO"] = servicos;
        consulta->Close();
        FTransaction->Rollback();
    } catch (...) {
        consulta->Close();
        if (FTransaction->InTransaction())
            FTransaction->Rollback();
        throw;
    }
    return QString::fromStdString(empresa.dump(2));
}
