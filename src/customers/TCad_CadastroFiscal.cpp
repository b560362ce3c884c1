#include "customers/TCad_CadastroFiscal.h"

#include "config/TCfg_ParametroCodigos.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "customers/TCad_Cadastro.h"
#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_Empresa.h"
#include "customers/TTabelaCodigoFiscal.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"

#include <QHash>
#include <set>

using namespace Qt::StringLiterals;

namespace {

const QString kDireitoCreditoIPI = u"DIREITO_CREDITO_IPI"_s;

const QHash<QString, QStringList> &Legendas()
{
    static const QHash<QString, QStringList> legendas = {
        { u"PERFIL"_s, { u"A"_s, u"B (Em Desenvolvimento)"_s, u"C (Em Desenvolvimento)"_s } },
        { u"TIPO_ATIVIDADE"_s,
            { u"0 - Industrial ou equiparado a industrial"_s, u"1 - Prestador de serviços"_s,
                u"2 - Atividade de comércio"_s, u"3 - Atividade financeira"_s, u"4 - Atividade imobiliária"_s,
                u"5 - Outros"_s } },
        { u"CRT"_s, TextosCRT() },
        { u"CREDITO_SIMPLES_NACIONAL"_s,
            { u"Não"_s, u"Nos registros C100 e filhos"_s, u"Nos registros E100, E111 e E113"_s } },
        { u"SITUACAO_ESPECIAL_INDICADOR"_s,
            { u"Nenhum"_s, u"0 - Abertura"_s, u"1 - Cisao"_s, u"2 - Fusao"_s, u"3 - Incorporacao"_s,
                u"4 - Encerramento"_s } },
        { u"NATUREZA_JURIDICA_INDICADOR"_s,
            { u"00 - Sociedade empresarial em geral"_s, u"01 - Sociedade cooperativa"_s,
                u"02 - Entidade sujeita ao PIS/Pasep exclusivamente com base na folha de salarios"_s } },
        { u"IPI_PERIODO_APURACAO"_s, { u"0 - Mensal"_s, u"1 - Decencial"_s } },
        { u"TIPO_COD_PRODUTO_SPED"_s, { u"Código"_s, u"Referência"_s } },
        { u"INCIDENCIA_TRIBUTARIA"_s,
            { u"1 - Escrituração de operações com incidência exclusivamente no regime não-cumulativo"_s,
                u"2 - Escrituração de operações com incidência exclusivamente no regime cumulativo"_s,
                u"3 - Escrituração de operações com incidência nos regimes não-cumulativo e cumulativo (Em "
                "desenvolvimento)"_s } },
        { u"METODO_CREDITO"_s,
            { u"1 - Método de Apropriação Direta"_s,
                u"2 - Método de Rateio Proporcional (Receita Bruta) (Em Desenvolvimento)"_s } },
        { u"TIPO_CONTRIBUICAO"_s,
            { u"1 - Apuração da Contribuição Exclusivamente a Alíquota Básica"_s,
                u"2 - Apuração da Contribuição a Alíquotas Específicas(Diferenciadas e/ou por Unidade de "
                "Medida de Produto)"_s } },
        { u"REGIME_ESCRITURACAO"_s,
            { u"1 - Regime de Caixa - Escrituração consolidada(Registro F500) (Em desenvolvimento)"_s,
                u"2 - Regime de Competência - Escrituração consolidada(Registro F550)"_s,
                u"9 - Regime de Competência - Escrituração detalhada, com base nos registros dos Blocos "
                u"\"A\", "
                "\"C\", \"D\" e \"F\""_s } },
        { u"REGISTRO_TRIB_ISSQN"_s,
            { u"Não Utiliza ISS"_s, u"Microempresa Municipal"_s, u"Estimativa"_s,
                u"Sociedade Profissionais"_s, u"Cooperativa"_s, u"MEI"_s } },
    };
    return legendas;
}

const QHash<QString, const TTabelaCodigoFiscal *> &Tabelas()
{
    static const QHash<QString, const TTabelaCodigoFiscal *> tabelas = {
        { u"CLASSIFICACAO_CONTRIBUINTE_IPI"_s, &TTabelaCodigoFiscal::ClassificacaoContribuinteIPI() },
        { u"CODIGO_RESSARCIMENTO_ST_E110"_s, &TTabelaCodigoFiscal::AjusteApuracaoICMS() },
        { u"CODIGO_OP_PROP_SUBST_ST_E110"_s, &TTabelaCodigoFiscal::AjusteApuracaoICMS() },
        { u"COD_AJUSTE_APURACAO_E113"_s, &TTabelaCodigoFiscal::AjusteApuracaoICMS() },
        { u"E115_ZFM_VALOR_DECLARATORIO"_s, &TTabelaCodigoFiscal::ValoresDeclaratorios() },
        { u"CODIGO_RESSARCIMENTO_ST_C197"_s, &TTabelaCodigoFiscal::AjusteDocumentoSP() },
        { u"CODIGO_OP_PROP_SUBST_ST_C197"_s, &TTabelaCodigoFiscal::AjusteDocumentoSP() },
    };
    return tabelas;
}

// The six lines of business that exclude one another, with the branch each one is.
const std::pair<const char *, TEmpresaRamoAtividade> kRamos[] = {
    { "CHK_VAREJO", TEmpresaRamoAtividade::EmpRmAtv_Varejo },
    { "CHK_ATACADO", TEmpresaRamoAtividade::EmpRmAtv_Atacado },
    { "CHK_INDUSTRIAL", TEmpresaRamoAtividade::EmpRmAtv_Industria },
    { "CHK_IMPORTADOR", TEmpresaRamoAtividade::EmpRmAtv_Importador },
    { "CHK_EXPORTADOR", TEmpresaRamoAtividade::EmpRmAtv_Exportador },
    { "CHK_DESPOSITO_FECHADO", TEmpresaRamoAtividade::EmpRmAtv_DepositoFechado },
};

const TColunaCodificada &CodigoRegime()
{
    static const TColunaCodificada codigo { u"REGIME_APURACAO_ICMS"_s, TColunaCodificada::Lista,
        TextosRegimeApuracaoICMS() };
    return codigo;
}

bool Preenchido(const TField &pField)
{
    return !pField.IsNull() && !pField.AsString().trimmed().isEmpty();
}

} // namespace

void TCad_CadastroFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // One row per party: the party's key is the table's primary key; ID comes from the generator.
    FDefTabela.TableName = u"CADASTRO_FISCAL"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_FISCAL"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"FK_CADASTRO"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.SQL_Select = u"select F.*,\n"
                            "  Pfg.DESCRICAO LKP_GRUPO_FISCAL_DESCRICAO,\n"
                            "  Psg.DESCRICAO LKP_GRUPO_SERVICO_DESCRICAO,\n"
                            "  Ctb.RAZAO_SOCIAL LKP_CONTABILISTA,\n"
                            "  Far.RAZAO_SOCIAL LKP_FARMACEUTICO,\n"
                            "  Cnae.CODIGO LKP_CNAE_CODIGO, Cnae.DESCRICAO LKP_CNAE_DESCRICAO,\n"
                            "  ObsRc.DESCRICAO LKP_DS_RESSARCIMENTO_ST_C197,\n"
                            "  ObsRe.DESCRICAO LKP_DS_RESSARCIMENTO_ST_E110,\n"
                            "  ObsOc.DESCRICAO LKP_DS_OP_PROP_SUBST_ST_C197,\n"
                            "  ObsOe.DESCRICAO LKP_DS_OP_PROP_SUBST_ST_E110\n"
                            "from CADASTRO_FISCAL F\n"
                            "left join PRODUTO_FISCAL_GRUPO Pfg on Pfg.ID = F.FK_PRODUTO_FISCAL_GRUPO\n"
                            "left join PRODUTO_SERVICO_GRUPO Psg on Psg.ID = F.FK_PRODUTO_SERVICO_GRUPO\n"
                            "left join CADASTRO Ctb on Ctb.ID = F.FK_CONTABILISTA\n"
                            "left join CADASTRO Far on Far.ID = F.FK_FARMACEUTICO\n"
                            "left join CNAE Cnae on Cnae.ID = F.FK_CNAE\n"
                            "left join OBSERVACAO ObsRc on ObsRc.ID = F.FK_OBS_RESSARCIMENTO_ST_C197\n"
                            "left join OBSERVACAO ObsRe on ObsRe.ID = F.FK_OBS_RESSARCIMENTO_ST_E110\n"
                            "left join OBSERVACAO ObsOc on ObsOc.ID = F.FK_OBS_OP_PROP_SUBST_ST_C197\n"
                            "left join OBSERVACAO ObsOe on ObsOe.ID = F.FK_OBS_OP_PROP_SUBST_ST_E110\n"
                            "where F.FK_CADASTRO = :CADASTRO"_s;
    using enum TTipoLookup;
    const auto lookup = [this](const QString &pTabela, const QString &pChaveTabela, const QString &pColuna,
                            const QString &pChave, const QString &pResultado, TFieldType pTipo, int pTamanho,
                            const QString &pCondicao, TTipoLookup pKind) {
        FDefTabela.AddLookup(
            pTabela, pChaveTabela, pColuna, pChave, pResultado, pTipo, pTamanho, pCondicao, false, pKind);
    };
    lookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CONTABILISTA"_s, u"LKP_CONTABILISTA"_s, ftString,
        80, {}, TpLk_Contabilidade);
    lookup(
        u"CNAE"_s, u"ID"_s, u"CODIGO"_s, u"FK_CNAE"_s, u"LKP_CNAE_CODIGO"_s, ftString, 10, {}, TpLk_Generico);
    lookup(u"CNAE"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_CNAE"_s, u"LKP_CNAE_DESCRICAO"_s, ftString, 100, {},
        TpLk_Generico);
    lookup(
        u"CNAE"_s, u"CODIGO"_s, u"ID"_s, u"LKP_CNAE_CODIGO"_s, u"FK_CNAE"_s, ftInteger, 0, {}, TpLk_Generico);
    lookup(u"PRODUTO_FISCAL_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_PRODUTO_FISCAL_GRUPO"_s,
        u"LKP_GRUPO_FISCAL_DESCRICAO"_s, ftString, 50, u"STATUS = 0"_s, TpLk_Generico);
    lookup(u"PRODUTO_SERVICO_GRUPO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_PRODUTO_SERVICO_GRUPO"_s,
        u"LKP_GRUPO_SERVICO_DESCRICAO"_s, ftString, 50, {}, TpLk_Generico);
    lookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_FARMACEUTICO"_s, u"LKP_FARMACEUTICO"_s, ftString,
        50, u"CHK_FUNCIONARIO = 'S'"_s, TpLk_Vendedor);
    for (const char *observacao : { "RESSARCIMENTO_ST_C197", "RESSARCIMENTO_ST_E110", "OP_PROP_SUBST_ST_C197",
             "OP_PROP_SUBST_ST_E110" })
        lookup(u"OBSERVACAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_OBS_"_s + QString::fromLatin1(observacao),
            u"LKP_DS_"_s + QString::fromLatin1(observacao), ftString, 250, {}, TpLk_Generico);
}

void TCad_CadastroFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    CodigoRegime().Ligar(*Campo(CodigoRegime().Coluna));
    QStringList codificadas = Legendas().keys() + Tabelas().keys();
    codificadas << kDireitoCreditoIPI;
    for (const QString &coluna : codificadas) {
        TField *campo = Campo(coluna);
        campo->OnGetText = [this](TField *Sender, QString &pText, bool pDisplay) {
            CampoGetTexto(Sender, pText, pDisplay);
        };
        campo->OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
    }
    QStringList alterados = { u"LKP_GRUPO_FISCAL_DESCRICAO"_s };
    for (const auto &[flag, ramo] : kRamos)
        alterados << QString::fromLatin1(flag);
    for (const QString &coluna : alterados)
        Campo(coluna)->OnChange = [this](TField *Sender) { SetupFieldEvents(Sender); };
}

// ---- captions ---------------------------------------------------------------------------------

void TCad_CadastroFiscal::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText.clear();
    if (Sender->IsNull())
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == kDireitoCreditoIPI) {
        const QString valor = Sender->AsString();
        pText = valor.startsWith(u'S') ? u"Sim"_s : valor.startsWith(u'N') ? u"Não"_s : QString();
    } else if (const auto legenda = Legendas().constFind(nome); legenda != Legendas().constEnd())
        pText = legenda->value(Sender->AsInteger());
    else if (const auto tabela = Tabelas().constFind(nome); tabela != Tabelas().constEnd())
        pText = (*tabela)->Texto(Sender->AsInteger());
}

void TCad_CadastroFiscal::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QString nome = Sender->FieldName().toUpper();
    if (nome == kDireitoCreditoIPI) {
        if (pText == u"Sim"_s || pText == u"Não"_s)
            Sender->SetAsString(pText == u"Sim"_s ? u"S"_s : u"N"_s);
    } else if (const auto legenda = Legendas().constFind(nome); legenda != Legendas().constEnd())
        Sender->SetAsInteger(int(legenda->indexOf(pText)));
    else if (const auto tabela = Tabelas().constFind(nome); tabela != Tabelas().constEnd()) {
        if (const int posicao = (*tabela)->Posicao(pText); posicao >= 0)
            Sender->SetAsInteger(posicao);
    }
}

// ---- new row and field changes ----------------------------------------------------------------

void TCad_CadastroFiscal::DataSetNewRecord(TDataSet *)
{
    const auto valor = [this](const char *pCampo, const Variant &pValor) {
        Campo(QString::fromLatin1(pCampo))->SetAsVariant(pValor);
    };
    valor("PERFIL", Variant(0));
    valor("TIPO_ATIVIDADE", Variant(0));
    for (const auto &[flag, ramo] : kRamos)
        valor(flag, Variant(u"N"_s));
    valor("CHK_PRESTADOR_SERVICO", Variant(u"N"_s));
    valor("DIREITO_CREDITO_IPI", Variant(u"S"_s));
    valor("INCIDENCIA_TRIBUTARIA", Variant(0));
    valor("METODO_CREDITO", Variant(0));
    valor("TIPO_CONTRIBUICAO", Variant(0));
    valor("REGIME_ESCRITURACAO", Variant(2));
    valor("E115_ZFM_VALOR_DECLARATORIO", Variant(0));
    valor("CLASSIFICACAO_CONTRIBUINTE_IPI", Variant(9));
}

bool TCad_CadastroFiscal::EmEdicaoNormal() const
{
    return FDtSet->Status() == DtSetSt_Browsing
        && TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) != RegSt_Deleting;
}

void TCad_CadastroFiscal::SetupFieldEvents(TField *Sender)
{
    if (!EmEdicaoNormal())
        return;
    if (Sender->FieldName().compare(u"LKP_GRUPO_FISCAL_DESCRICAO"_s, Qt::CaseInsensitive) == 0) {
        if (!Sender->IsNull())
            VerificarGrupoFiscal();
        return;
    }
    if (Sender->AsString() != u"S"_s)
        return;
    for (const auto &[flag, ramo] : kRamos)
        if (Sender->FieldName().compare(QString::fromLatin1(flag), Qt::CaseInsensitive) != 0)
            Campo(QString::fromLatin1(flag))->SetAsString(u"N"_s);
}

void TCad_CadastroFiscal::RecusarGrupo(const QString &pMensagem)
{
    Campo(u"FK_PRODUTO_FISCAL_GRUPO"_s)->Clear();
    throw TExceptionValidacao(pMensagem);
}

// A fiscal group another own company uses must agree with that company's state, ICMS regime
// and lines of business.
void TCad_CadastroFiscal::VerificarGrupoFiscal()
{
    auto *dono = qobject_cast<TCad_Cadastro *>(parent());
    if (!dono)
        return;
    const TField *id = dono->Campo(u"ID"_s);
    const Variant outra = FDefTabela.DataBase->GetLookup(Campo(u"FK_PRODUTO_FISCAL_GRUPO"_s)->AsVariant(),
        u"FK_PRODUTO_FISCAL_GRUPO"_s, u"CADASTRO_FISCAL"_s, u"FK_CADASTRO"_s,
        u"FK_CADASTRO<> "_s + QString::number(id->IsNull() ? 0 : id->AsInteger()), FTransaction, false);
    if (outra.IsNullOrEmpty())
        return;
    TSysCfgEmpresa &empresa = GSysCfg().Empresa(outra.AsInteger());
    for (QObject *filho : dono->children())
        if (auto *fatura = qobject_cast<TCad_CadastroEnderecoFaturamento *>(filho);
            fatura && (fatura->DtSet()->IsEmpty() || fatura->Campo(u"UF"_s)->AsString() != empresa.UF))
            RecusarGrupo(u"Não é possivel associar esse grupo fiscal, por que uma outra empresa com estado "
                         "diferente já está associado a ela!"_s);
    if (int(empresa.RegimeApuracaoICMS) != dono->Campo(u"REGIME_APURACAO_ICMS"_s)->AsInteger())
        RecusarGrupo(u"Não é possivel associar esse grupo fiscal, por que uma outra empresa, com Regime de "
                     "Apuracao de ICMS, diferente já está associado a ela!"_s);
    std::set<TEmpresaRamoAtividade> ramos;
    for (const auto &[flag, ramo] : kRamos)
        if (Campo(QString::fromLatin1(flag))->AsString() == u"S"_s)
            ramos.insert(ramo);
    if (ramos != empresa.RamoAtividade)
        throw TExceptionValidacao(
            u"Existe uma outra empresa com o mesmo Grupo Fiscal porem com outro Ramo de "
            "Atividade, por favor confira os dados!"_s);
}

// ---- checks before a post ---------------------------------------------------------------------

void TCad_CadastroFiscal::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    auto *dono = qobject_cast<TCad_Cadastro *>(parent());
    TBaseSistema *proprietario = dono ? dono : qobject_cast<TBaseSistema *>(parent());
    if (proprietario && proprietario->Campo(u"CHK_CONTABILIDADE"_s)->AsString() == u"S"_s) {
        TField *cnpj = Campo(u"CONTABILISTA_CNPJ"_s);
        if (Preenchido(*cnpj) && cnpj->AsString() != u".   .   /    -"_s
            && !TPN_Validacao::CNPJ_CPF_Valido(cnpj->AsString())) {
            TPN_DataBase::FocarCampo(*cnpj);
            throw TExceptionValidacao(u"CNPJ Inválido"_s);
        }
    }
    if (!dono || dono->Campo(u"CHK_EMPRESA"_s)->AsString() == u"N"_s)
        return;
    TField *cei = Campo(u"CEI"_s);
    if (Preenchido(*cei) && cei->AsString().trimmed() != u".   .     /"_s) {
        if (!TPN_Validacao::CEIValido(TPN_String::GetNumber(cei->AsString())))
            throw TExceptionValidacao(u"CEI inválido! Por favor verifique."_s);
    } else
        cei->Clear();
    const int regime = dono->Campo(u"REGIME_APURACAO_ICMS"_s)->AsInteger();
    if (regime == int(TCadRegimeApuracaoICMS::CadRegICMS_SIMPLES_NACIONAL)
        || regime == int(TCadRegimeApuracaoICMS::CadRegICMS_Mei))
        VerificarSimplesNacional();
}

// A Simples Nacional or MEI company keeps none of the EFD Contribuições fields, and shares its
// fiscal group only with companies of the same CRT.
void TCad_CadastroFiscal::VerificarSimplesNacional()
{
    for (const char *campo :
        { "INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "REGIME_ESCRITURACAO", "TIPO_CONTRIBUICAO" })
        Campo(QString::fromLatin1(campo))->Clear();
    const TField *crt = Campo(u"CRT"_s);
    const TField *id = qobject_cast<TBaseSistema *>(parent())->Campo(u"ID"_s);
    const QString condicao = u"C.REGIME_APURACAO_ICMS in (2, 4) and F.CRT is distinct from "_s
        + (crt->IsNull() ? u"null"_s : QString::number(crt->AsInteger()))
        + u" and F.CRT = 1 and F.FK_CADASTRO <> "_s + QString::number(id->IsNull() ? 0 : id->AsInteger());
    const Variant outra = FDefTabela.DataBase->GetLookup(Campo(u"FK_PRODUTO_FISCAL_GRUPO"_s)->AsVariant(),
        u"F.FK_PRODUTO_FISCAL_GRUPO"_s, u"CADASTRO_FISCAL F join CADASTRO C on C.ID = F.FK_CADASTRO"_s,
        u"F.FK_CADASTRO"_s, condicao, FTransaction, false);
    if (!outra.IsNullOrEmpty())
        throw TExceptionValidacao(
            u"Existe outra empresa Simples Nacional com o mesmo Grupo Fiscal mas o CRT "
            "diferente!\r\nPara utilizar o mesmo Grupo Fiscal o CRT deve ser o mesmo entre as "
            "empresas."_s);
}
