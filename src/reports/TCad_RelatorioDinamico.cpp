#include "reports/TCad_RelatorioDinamico.h"

#include "config/TCfg_ParametroCodigos.h"
#include "core/TExceptions.h"
#include "core/TPN_Sistema.h"
#include "core/TRelDinamicoTipoLkpTexto.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTamanhoModulo = 50;

QStringList TextosDe(std::initializer_list<const char16_t *> pTextos)
{
    QStringList textos;
    for (const char16_t *texto : pTextos)
        textos << QString::fromUtf16(texto);
    return textos;
}

// A coded column of these tables; an empty text empties the column.
struct TCodigoRelatorio {
    TColunaCodificada Codigo;

    void Ligar(TField &pCampo) const
    {
        Codigo.Ligar(pCampo);
        pCampo.OnSetText = [this](TField *Sender, const QString &Text) {
            if (Text.isEmpty())
                Sender->Clear();
            else
                Codigo.SetTexto(*Sender, Text);
        };
    }
};

TCodigoRelatorio Lista(const QString &pColuna, const QStringList &pTextos)
{
    return { { pColuna, TColunaCodificada::ListaMantemInvalido, pTextos } };
}

TCodigoRelatorio Flag(const QString &pColuna)
{
    return { { pColuna, TColunaCodificada::Flag, {} } };
}

const QList<TCodigoRelatorio> &CodigosRelatorio()
{
    static const QList<TCodigoRelatorio> codigos { Lista(u"PERMICAO_TIPO"_s, TextosTipoModulo()),
        Lista(u"PERMICAO_GRUPO"_s, TextosGrupoModulo()),
        Lista(u"PERMICAO_SUBGRUPO"_s, TextosSubGrupoModulo()),
        Lista(u"PERMICAO_SISTEMA"_s, TextosSistemaModulo()), Lista(u"STATUS"_s, TextosStatusRelatorio()),
        Lista(u"DESENVOLVIMENTO"_s, TextosDesenvolvimento()), Flag(u"PADRAO"_s) };
    return codigos;
}

const QList<TCodigoRelatorio> &CodigosFiltro()
{
    static const QList<TCodigoRelatorio> codigos { Lista(u"TIPO_DADO"_s, TextosTipoDado()),
        Lista(u"TIPO_LOOKUP"_s, TextosTipoLookup()), Flag(u"FILTRO_MANUAL"_s) };
    return codigos;
}

void LigarCodigos(TBaseSistema &pRegistro, const QList<TCodigoRelatorio> &pCodigos)
{
    for (const TCodigoRelatorio &codigo : pCodigos)
        if (TField *campo = pRegistro.DtSet()->FindField(codigo.Codigo.Coluna))
            codigo.Ligar(*campo);
}

// Only the user's own work counts: rows being loaded or sent, and rows being deleted, are
// not checked.
bool EmDigitacao(const TAbsDtSet &pDtSet)
{
    return pDtSet.Status() == DtSetSt_Browsing;
}

bool Excluindo(TBaseSistema &pRegistro)
{
    return TRegStatus(pRegistro.Campo(TDtSetTemp::RegSt)->AsInteger()) == RegSt_Deleting;
}

void ExigirValor(TField &pCampo, const QString &pMensagem)
{
    TPN_DataBase::FieldValid(pCampo, pMensagem, true);
}

// Two blank parameters count as equal.
bool Iguais(const TField &pA, const TField &pB)
{
    return pA.AsString().trimmed() == pB.AsString().trimmed();
}

bool EmBranco(const TField &pCampo)
{
    return pCampo.AsString().trimmed().isEmpty();
}

} // namespace

const QStringList &TextosTipoDado()
{
    static const QStringList textos = TextosDe(
        { u"Integer", u"String", u"Data Periodo", u"Enumerado", u"Lookup", u"Data", u"Lookup Lista",
            u"Sim/Não", u"Data Periodo Composto", u"Data Mês/Ano", u"Enumerado (Sem Todos)" });
    return textos;
}

const QStringList &TextosTipoLookup()
{
    static const QStringList textos = [] {
        QStringList lista;
        for (int tipo = 0; tipo < EnumCount<TRelDinamicoTipoLkp>; ++tipo)
            lista << TextoTipoLookup(tipo);
        return lista;
    }();
    return textos;
}

const QStringList &TextosDesenvolvimento()
{
    static const QStringList textos = TextosDe({ u"Em Teste", u"Liberado" });
    return textos;
}

const QStringList &TextosTipoModulo()
{
    static const QStringList textos
        = TextosDe({ u"Sistema", u"Acesso a tela", u"Funcao", u"Tablet", u"Kiosk" });
    return textos;
}

const QStringList &TextosGrupoModulo()
{
    static const QStringList textos = TextosDe({ u"Cadastro", u"Consulta", u"Impresso", u"Etiqueta",
        u"Relatorio", u"Configuracao", u"Movimentacao", u"Outro", u"Categoria", u"Manutencao" });
    return textos;
}

const QStringList &TextosSubGrupoModulo()
{
    static const QStringList textos = TextosDe(
        { u"Cadastro", u"Fiscal", u"Financeiro", u"Estoque", u"Vendas", u"Restaurante", u"Medicamento",
            u"Outro", u"Basico", u"RH", u"Adicionais", u"Empresa", u"Funcionario", u"Geral" });
    return textos;
}

const QStringList &TextosSistemaModulo()
{
    static const QStringList textos = [] {
        QStringList nomes;
        for (const TTipoModuloSistemaInfo &sistema : TiposModuloSistema)
            nomes << QString::fromLatin1(sistema.Nome);
        return nomes;
    }();
    return textos;
}

const QStringList &TextosStatusRelatorio()
{
    static const QStringList textos = TextosDe({ u"Ativo", u"Inativo" });
    return textos;
}

QString NomeModuloRelatorio(const Variant &pCliente, const QString &pDescricao)
{
    const QString cliente = pCliente.IsNullOrEmpty() ? QString() : pCliente.AsString();
    return QString(u"RelDin_"_s + cliente + u'_' + pDescricao).left(kTamanhoModulo);
}

// ---- TCad_RelatorioDinamico ---------------------------------------------------------------------

void TCad_RelatorioDinamico::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_RELATORIO"_s;
    FDefTabela.Generator = u"GEN_SYS_RELATORIO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"Select r.*,\r"
                            " (cli.RAZAO_SOCIAL) LKP_CLIENTE,\r"
                            " (ri.DESCRICAO)     LKP_RELATORIOITEM,\r"
                            " (sv.DESCRICAO)     LKP_VERSAO_MINIMA,\r"
                            " (Tr.ASSUNTO)       LKP_TAREFA\r"
                            "from SYS_RELATORIO r\r"
                            "left join SYS_RELATORIO_ITEM ri on ri.ID = r.FK_RELATORIO_ITEM\r"
                            "left join CADASTRO cli on cli.ID = r.FK_CLIENTE\r"
                            "left join VERSAO Sv on Sv.ID = r.FK_VERSAO_MINIMA\r"
                            "left join TAREFA Tr on Tr.ID = r.FK_TAREFA\r"
                            "where R.ID =:ID"_s;
    FDefTabela.AddLookup(u"CADASTRO"_s, u"ID"_s, u"RAZAO_SOCIAL"_s, u"FK_CLIENTE"_s, u"LKP_CLIENTE"_s,
        ftString, 80, u"CHK_CLIENTE = 'S' "_s, false, TTipoLookup::TpLk_Cliente);
    FDefTabela.AddLookup(u"SYS_RELATORIO_ITEM"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_RELATORIO_ITEM"_s,
        u"LKP_RELATORIOITEM"_s, ftString, 80, QString(), false, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"VERSAO"_s, u"ID"_s, u"DESCRICAO"_s, u"FK_VERSAO_MINIMA"_s, u"LKP_VERSAO_MINIMA"_s,
        ftString, 10, QString(), false, TTipoLookup::TpLk_Generico);
    FDefTabela.AddLookup(u"TAREFA"_s, u"ID"_s, u"ASSUNTO"_s, u"FK_TAREFA"_s, u"LKP_TAREFA"_s, ftString, 80,
        QString(), false, TTipoLookup::TpLk_Generico);
}

void TCad_RelatorioDinamico::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TCad_RelatorioDinamicoFiltro::Create<TCad_RelatorioDinamicoFiltro>(this);
    FDtSet->OnNewRecord = [this](TDataSet *) { DataSetNewRecord(); };
    FDtSet->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    FDtSet->BeforeDelete = [this](TDataSet *) { ExcluirFiltros(); };
    LigarCodigos(*this, CodigosRelatorio());
    Campo(u"DESCRICAO"_s)->OnValidate = [this](TField *Sender) { NomearModulo(*Sender); };
}

TCad_RelatorioDinamicoFiltro *TCad_RelatorioDinamico::Filtros() const
{
    return findChild<TCad_RelatorioDinamicoFiltro *>(QString(), Qt::FindDirectChildrenOnly);
}

void TCad_RelatorioDinamico::DataSetNewRecord()
{
    if (!EmDigitacao(*FDtSet))
        return;
    Campo(u"UUID"_s)->SetAsString(TPN_Sistema::GetUID(true));
    Campo(u"PERMICAO_TIPO"_s)->SetAsInteger(int(TTipoModulo::TpMdl_AcessoTela));
    Campo(u"PERMICAO_GRUPO"_s)->SetAsInteger(int(TTipoModuloGrupo::TpMdlGrp_Relatorio));
    Campo(u"PERMICAO_SUBGRUPO"_s)->SetAsInteger(int(TTipoModuloSubGrupo::TpMdlSbGrp_Cadastro));
    Campo(u"PERMICAO_SISTEMA"_s)->SetAsInteger(0);
    Campo(u"PADRAO"_s)->SetAsString(u"N"_s);
    Campo(u"STATUS"_s)->SetAsInteger(0);
    if (TField *desenvolvimento = FDtSet->FindField(u"DESENVOLVIMENTO"_s))
        desenvolvimento->SetAsInteger(0);
}

// Nothing in the database ties the filters to their report: they go with it, or they would be
// left behind without one.
void TCad_RelatorioDinamico::ExcluirFiltros()
{
    if (!EmDigitacao(*FDtSet))
        return;
    TCad_RelatorioDinamicoFiltro &filtros = *Filtros();
    while (!filtros.DtSet()->IsEmpty()) {
        filtros.DtSet()->First();
        filtros.Excluir();
    }
}

bool TCad_RelatorioDinamico::OutroRelatorioCom(const QString &pColuna, const QString &pValor) const
{
    const TField &id = FDtSet->FieldByName(u"ID"_s);
    const QString condicao = id.IsNull() ? QString() : u"ID <> %1"_s.arg(id.AsInteger());
    return !FDefTabela.DataBase
                ->GetLookup(
                    Variant(pValor), pColuna, u"SYS_RELATORIO"_s, u"ID"_s, condicao, FTransaction, false)
                .IsNullOrEmpty();
}

// The module is named from the title being typed; a name another report's module already has
// would give two reports one permission, so the new title is refused.
void TCad_RelatorioDinamico::NomearModulo(TField &pDescricao)
{
    if (!EmDigitacao(*FDtSet))
        return;
    const QString modulo = NomeModuloRelatorio(Campo(u"FK_CLIENTE"_s)->AsVariant(), pDescricao.AsString());
    if (OutroRelatorioCom(u"PERMICAO_MODULO"_s, modulo))
        throw TExceptionValidacao(
            u"Não é possível cadastrar um relatório com esse nome, pois já foi gerada uma "
            "permissão\rcom o mesmo nome!"_s);
    Campo(u"PERMICAO_MODULO"_s)->SetAsString(modulo);
}

void TCad_RelatorioDinamico::DataSetBeforePost()
{
    if (!EmDigitacao(*FDtSet) || Excluindo(*this))
        return;
    if (Campo(u"FK_CLIENTE"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o Cliente."_s);
    if (OutroRelatorioCom(u"DESCRICAO"_s, Campo(u"DESCRICAO"_s)->AsString()))
        throw TExceptionValidacao(
            u"Já existe um Relatorio cadastrado com este nome, por favor tente outro!"_s);
}

// ---- TCad_RelatorioDinamicoFiltro ---------------------------------------------------------------

void TCad_RelatorioDinamicoFiltro::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_RELATORIO_FILTROS"_s;
    FDefTabela.Generator = u"GEN_SYS_RELATORIO_FILTROS"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select RF.* \r from SYS_RELATORIO_FILTROS RF\r"
                            "where (RF.FK_SYS_RELATORIO = :FK_SYS_RELATORIO)"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_SYS_RELATORIO"_s;
}

void TCad_RelatorioDinamicoFiltro::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) { DataSetNewRecord(); };
    FDtSet->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    LigarCodigos(*this, CodigosFiltro());
}

QList<std::pair<Variant, QString>> TCad_RelatorioDinamicoFiltro::OutrasLinhas() const
{
    const int posicao = FDtSet->FieldByName(u"POSICAO"_s).Index();
    const int descricao = FDtSet->FieldByName(u"DESCRICAO"_s).Index();
    const int atual = FDtSet->State() == dsEdit ? FDtSet->CurrentRow() : -1;
    QList<std::pair<Variant, QString>> linhas;
    for (int i = 0; i < FDtSet->RecordCount(); ++i)
        if (i != atual) {
            const Variant titulo = FDtSet->ValueAt(i, descricao);
            linhas.append(
                { FDtSet->ValueAt(i, posicao), titulo.IsNullOrEmpty() ? QString() : titulo.AsString() });
        }
    return linhas;
}

void TCad_RelatorioDinamicoFiltro::DataSetNewRecord()
{
    if (!EmDigitacao(*FDtSet))
        return;
    Campo(u"OBRIGATORIO"_s)->SetAsString(u"N"_s);
    Campo(u"FILTRO_MANUAL"_s)->SetAsString(u"S"_s);
    int maior = 0;
    for (const auto &linha : OutrasLinhas())
        if (!linha.first.IsNullOrEmpty())
            maior = qMax(maior, linha.first.AsInteger());
    Campo(u"POSICAO"_s)->SetAsInteger(maior + 1);
}

void TCad_RelatorioDinamicoFiltro::DataSetBeforePost()
{
    if (!EmDigitacao(*FDtSet) || Excluindo(*this))
        return;
    ExigirValor(*Campo(u"DESCRICAO"_s), u"Informe a descrição."_s);
    ExigirValor(*Campo(u"FILTRO_MANUAL_ATIVA"_s), u"Informe o parametro de ativação."_s);
    if (Campo(u"FILTRO_MANUAL"_s)->AsString() == u"S"_s) {
        ExigirValor(*Campo(u"FILTRO_MANUAL_PARAMETRO"_s), u"Informe o parametro de filtro."_s);
        const auto tipo = TRelDinamicoTipoDado(Campo(u"TIPO_DADO"_s)->AsInteger());
        if (tipo == TRelDinamicoTipoDado::RelDinTpDt_DataPeriodo
            || tipo == TRelDinamicoTipoDado::RelDinTpDt_DataPeriodoComposto)
            ExigirValor(*Campo(u"FILTRO_MANUAL_PARAMETRO_2"_s), u"Informe o parametro de filtro (2)."_s);
        if (tipo == TRelDinamicoTipoDado::RelDinTpDt_DataPeriodoComposto)
            Campo(u"OBRIGATORIO"_s)->SetAsString(u"S"_s);
    }
    ConferirParametros();
    ConferirPosicao();
}

// The activation parameter is always filled, so two blank parameters can only be the value
// parameters a yes/no filter does without; they are no clash.
void TCad_RelatorioDinamicoFiltro::ConferirParametros()
{
    const TField &primeiro = *Campo(u"FILTRO_MANUAL_PARAMETRO"_s);
    const TField &segundo = *Campo(u"FILTRO_MANUAL_PARAMETRO_2"_s);
    const TField &ativacao = *Campo(u"FILTRO_MANUAL_ATIVA"_s);
    const bool primeiroSegundo = !EmBranco(primeiro) && Iguais(primeiro, segundo);
    if (primeiroSegundo || Iguais(segundo, ativacao) || Iguais(primeiro, ativacao))
        throw TExceptionValidacao(u"Os parâmetros do filtro não podem ter a mesma informação"_s);
}

void TCad_RelatorioDinamicoFiltro::ConferirPosicao()
{
    TField &posicao = *Campo(u"POSICAO"_s);
    if (posicao.IsNull()) {
        TPN_DataBase::FocarCampo(posicao);
        throw TExceptionValidacao(u"Posição inválida."_s);
    }
    for (const auto &linha : OutrasLinhas())
        if (!linha.first.IsNullOrEmpty() && linha.first.AsInteger() == posicao.AsInteger())
            throw TExceptionValidacao(u"Posição já utilizada no campo '%1'."_s.arg(linha.second));
}

// ---- TCns_RelatorioDinamico ---------------------------------------------------------------------

QString TCns_RelatorioDinamico::RetornaSQL()
{
    QString sql = u"select \r (R.ID)ID,\r (R.DESCRICAO)DESCRICAO,\r (CLI.RAZAO_SOCIAL)CLIENTE\r"
                  "from SYS_RELATORIO R\rleft join CADASTRO  CLI  on(R.FK_CLIENTE = CLI.ID)\r"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u" where "_s + filtro + u'\r';
    LimpaFiltro();
    return sql + u"order by R.DESCRICAO"_s;
}

QString TCns_RelatorioDinamico::RetornaFiltro()
{
    QString filtro;
    if (FID != 0)
        TPN_DataBase::FiltraNro(filtro, u"R.ID"_s, double(FID), TNumericoFiltro::Igual, true);
    if (FCliente != 0)
        TPN_DataBase::FiltraNro(filtro, u"R.FK_CLIENTE"_s, double(FCliente), TNumericoFiltro::Igual, true);
    if (!FDescricao.isEmpty())
        TPN_DataBase::FiltraStr(filtro, u"R.DESCRICAO"_s, FDescricao, TStringFiltro::Contem, true);
    return filtro;
}

void TCns_RelatorioDinamico::LimpaFiltro()
{
    FID = 0;
    FCliente = 0;
    FDescricao.clear();
}
