#include "customers/TCns_Cadastro.h"

#include "core/TDadosGerais.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const QString kChaveCadastro = u"Cad.CHAVE_CONSULTA"_s;
const QString kChaveEndereco = u"EndFat.CHAVE_CONSULTA"_s;

const QString kOperacao = u"(select first 1 Neg.OPERACAO from CADASTRO_NEGATIVACAO Neg "
                          "where Neg.FK_CADASTRO = Cad.ID order by Neg.DATA_HORA desc)"_s;

// The stored phone without the mask's literals.
QString SemMascara(const QString &pColuna)
{
    return u"replace(replace(replace(replace(Tel.%1, '(', ''), ')', ''), '-', ''), ' ', '')"_s.arg(pColuna);
}

QString Padrao(const QString &pTexto, TStringFiltro pTipo)
{
    switch (pTipo) {
    case TStringFiltro::IgualA:
        return pTexto;
    case TStringFiltro::IniciaCom:
        return pTexto + u'%';
    case TStringFiltro::TerminaCom:
        return u'%' + pTexto;
    default:
        return u'%' + pTexto + u'%';
    }
}

} // namespace

TCns_Cadastro::TCns_Cadastro(QObject *AOwner, TAbsDataBase *pBase)
    : TBasePesquisa(AOwner, pBase)
{
    LerSobDemanda();
}

QString TCns_Cadastro::SelectEnderecoFaturamento()
{
    return u"CADASTRO_ENDERECO EndFat on EndFat.FK_CADASTRO = Cad.ID and EndFat.TIPO_ENDERECO = 0"_s;
}

QString TCns_Cadastro::OperacaoNegativacao()
{
    return kOperacao;
}

QString TCns_Cadastro::Parametro(const Variant &pValor)
{
    const QString nome = u"PCNS"_s + QString::number(FParametros.size() + 1);
    FParametros.append({ nome, pValor });
    return u':' + nome;
}

void TCns_Cadastro::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList usados = pQuery.ParamNames();
    for (const auto &[nome, valor] : std::as_const(FParametros))
        if (usados.contains(nome))
            pQuery.ParamByName(nome).SetValue(valor);
}

QStringList TCns_Cadastro::Palavras() const
{
    QStringList palavras;
    for (const QString &elemento : ChaveConsulta) {
        const QString palavra = elemento.trimmed();
        if (palavra.isEmpty() || palavra.compare(u"OU"_s, Qt::CaseInsensitive) == 0 || palavra == u";"_s)
            continue;
        // The keys are upper case, so the word is matched and scored upper-cased.
        palavras << palavra.toUpper();
    }
    return palavras;
}

// Per word, the parameters of "|W|", "W|", "W" and "|W".
QList<QStringList> TCns_Cadastro::FormasDasPalavras()
{
    QList<QStringList> formas;
    for (const QString &palavra : Palavras()) {
        QStringList parametros;
        for (const QString &forma :
            QStringList { u'|' + palavra + u'|', palavra + u'|', palavra, u'|' + palavra })
            parametros << Parametro(Variant(forma));
        formas << parametros;
    }
    return formas;
}

// A key holds the word in one of the four forms exactly when it holds the word itself, so one
// test per word and key decides it. The keys are upper case, so the upper-cased word found
// by position is the same as the word found ignoring case, and much cheaper.
QString TCns_Cadastro::CondicaoPalavras(const QString &pChave, const QStringList &pPalavras) const
{
    QStringList testes;
    for (const QString &palavra : pPalavras)
        testes << u"position("_s + palavra + u" in "_s + pChave + u") > 0"_s;
    return testes.join(u" or "_s);
}

// A later occurrence counts more than an earlier one; a word absent adds 0. Every form holds
// the word itself, so where the word is absent the four forms are, and their three other
// searches are skipped; a null key still makes the whole part null.
QString TCns_Cadastro::Pontuacao(const QList<QStringList> &pFormas) const
{
    const auto parte = [](const QStringList &pFormasDaPalavra, const QString &pChave, int pPesoInteiro,
                           int pPeso) -> QString {
        QStringList termos;
        for (int i = 0; i < pFormasDaPalavra.size(); ++i)
            termos << QString::number(i == 0 ? pPesoInteiro : pPeso) + u" * position("_s + pFormasDaPalavra[i]
                    + u" in "_s + pChave + u')';
        return u"iif(position("_s + pFormasDaPalavra[2] + u" in "_s + pChave + u") = 0, 0, "_s
            + termos.join(u" + "_s) + u')';
    };
    QStringList cadastro;
    QStringList endereco;
    for (const QStringList &formas : pFormas) {
        cadastro << parte(formas, kChaveCadastro, 3000, 3000);
        endereco << parte(formas, kChaveEndereco, 300, 75);
    }
    return u"(("_s + cadastro.join(u" + "_s) + u") + ("_s + endereco.join(u" + "_s) + u")) CONSULTA"_s;
}

QString TCns_Cadastro::ColunasDoCadastro()
{
    return u"Cad.*, EndFat.FONE, EndFat.CELULAR, coalesce("_s + kOperacao
        + u", 1) LKP_OPERACAO, EndFat.CIDADE, Fun.MATRICULA, Fun.CTPS, Fun.PIS, Fun.DATA_ADMISSAO"_s;
}

// The address first: outer joins run in the order written, and the search keys' test needs
// only it, so the employee row is read for the rows found alone.
QString TCns_Cadastro::JuncoesDoCadastro()
{
    return u"left join "_s + SelectEnderecoFaturamento()
        + u"\nleft join CADASTRO_FUNCIONARIO Fun on Fun.FK_CADASTRO = Cad.ID"_s;
}

QString TCns_Cadastro::RetornaSQL()
{
    LimparParametros();
    const QList<QStringList> formas = FormasDasPalavras();
    const QString filtro = RetornaFiltro();
    const QString onde = filtro.isEmpty() ? QString() : u"\nwhere "_s + filtro;
    if (!formas.isEmpty())
        return SqlLivre(formas, onde);
    return u"select "_s + ColunasDoCadastro() + u"\nfrom CADASTRO Cad\n"_s + JuncoesDoCadastro() + onde
        + (Ordem == TConsultaOrdem::CnsOrdem_ID ? u"\norder by Cad.ID"_s : u"\norder by Cad.RAZAO_SOCIAL"_s);
}

// The engine sorts whole rows of every table of a statement, each text at its declared length,
// so that sorting the found parties' rows (both 2000-character keys among them) was an eighth
// of the search's work. The parties found are ranked first as (score, ID) pairs: a derived table
// of one union, which the engine keeps as rows of its own instead of merging it into the outer
// statement, with an empty second member; it reads the address alone, which the search keys
// need (the employee row would be read for every party found). The rows are then joined in
// that order: left joins run as nested loops over the ranked pairs, the first stream, and
// keep their order.
QString TCns_Cadastro::SqlLivre(const QList<QStringList> &pFormas, const QString &pOnde) const
{
    return u"select Ach.CONSULTA, "_s + ColunasDoCadastro()
        + u"\nfrom (select Par.CONSULTA, Par.ID from (\n"
          "  select "_s
        + Pontuacao(pFormas) + u", Cad.ID\n  from CADASTRO Cad\n  left join "_s + SelectEnderecoFaturamento()
        + pOnde
        + u"\n  union all select null, null from RDB$DATABASE where 1 = 0) Par (CONSULTA, ID)\n"
          "  order by 1 desc) Ach\n"
          "left join CADASTRO Cad on Cad.ID = Ach.ID\n"_s
        + JuncoesDoCadastro();
}

void TCns_Cadastro::FiltroClassico(QString &pFiltro)
{
    const auto texto = [&](const QString &pColuna, const QString &pValor, TStringFiltro pTipo) {
        if (!pValor.trimmed().isEmpty())
            TPN_DataBase::Filtro(
                pFiltro, pColuna + u" like "_s + Parametro(Variant(Padrao(pValor, pTipo))), true);
    };
    if (ID != 0)
        TPN_DataBase::FiltraNro(pFiltro, u"Cad.ID"_s, double(ID), TNumericoFiltro::Igual, true);
    texto(u"Cad.RAZAO_SOCIAL"_s, Razao, RazaoTipo);
    texto(u"Cad.FANTASIA"_s, Fantasia, TStringFiltro::Contem);
    texto(u"Cad.CNPJ_CPF"_s, CNPJ_CPF, TStringFiltro::Contem);
    texto(u"EndFat.CIDADE"_s, Cidade, TStringFiltro::Contem);
    texto(u"EndFat.LOGRADOURO"_s, Logradouro, TStringFiltro::Contem);
    if (RepresentanteID != 0)
        TPN_DataBase::FiltraNro(
            pFiltro, u"Cad.FK_VENDEDOR"_s, double(RepresentanteID), TNumericoFiltro::Igual, true);
    texto(u"EndFat.UF"_s, UF, TStringFiltro::IgualA);
    if (DataRevisaoIni != 0 && DataRevisaoFin != 0)
        TPN_DataBase::FiltraData(
            pFiltro, u"cast(Cad.DATA_HORA_REVISAO as date)"_s, DataRevisaoIni, DataRevisaoFin);
    if (Status == 1 || Status == 2)
        TPN_DataBase::FiltraNro(
            pFiltro, u"Cad.STATUS_SISTEMAS"_s, double(Status), TNumericoFiltro::Igual, true);
    if (TipoSistema == 0 || TipoSistema == 1)
        TPN_DataBase::FiltraNro(
            pFiltro, u"Cad.TIPO_SISTEMA"_s, double(TipoSistema), TNumericoFiltro::Igual, true);
    if (EmiteNota == 0 || EmiteNota == 1)
        TPN_DataBase::Filtro(
            pFiltro, EmiteNota == 0 ? u"Cad.EMITE_NOTA = 'S'"_s : u"Cad.EMITE_NOTA = 'N'"_s, true);
}

void TCns_Cadastro::FiltroTelefone(QString &pFiltro)
{
    if (Telefone.isEmpty())
        return;
    const QString padrao = Parametro(Variant(u'%' + Telefone + u'%'));
    QStringList colunas;
    for (const char *coluna : { "FONE", "FAX", "CELULAR", "FONE_OUTRO", "WHATSAPP" })
        colunas << SemMascara(QString::fromLatin1(coluna)) + u" like "_s + padrao;
    TPN_DataBase::Filtro(pFiltro,
        u"exists(select 1 from CADASTRO_ENDERECO Tel where Tel.FK_CADASTRO = Cad.ID and ("_s
            + colunas.join(u" or "_s) + u"))"_s,
        true);
}

QString TCns_Cadastro::RetornaFiltro()
{
    QString filtro;
    QStringList palavras;
    for (const QString &palavra : Palavras())
        palavras << Parametro(Variant(palavra));
    if (palavras.isEmpty())
        FiltroClassico(filtro);
    else {
        TPN_DataBase::Filtro(filtro,
            u'(' + CondicaoPalavras(kChaveCadastro, palavras) + u") or ("_s
                + CondicaoPalavras(kChaveEndereco, palavras) + u')',
            true);
        TPN_DataBase::Filtro(filtro, u"Cad.STATUS_SISTEMAS = 1"_s, true);
    }
    FiltroTelefone(filtro);
    return filtro;
}

void TCns_Cadastro::LimpaFiltro()
{
    ID = 0;
    CNPJ_CPF.clear();
    Razao.clear();
    RazaoTipo = TStringFiltro::Contem;
    Fantasia.clear();
    Cidade.clear();
    Logradouro.clear();
    Ordem = TConsultaOrdem::CnsOrdem_Descricao;
    Status = Nenhum;
    RepresentanteID = 0;
    EmiteNota = Nenhum;
    UF.clear();
    TipoSistema = Nenhum;
    DataRevisaoIni = 0;
    DataRevisaoFin = 0;
    ChaveConsulta.clear();
    FiltraGrupoVenda = false;
    Telefone.clear();
}

// ---- customers --------------------------------------------------------------------------------

QString TCns_Cliente::RetornaSQL()
{
    LimparParametros();
    QString sql = u"select distinct Cad.*, EndFat.FONE, coalesce("_s + kOperacao
        + u", 1) LKP_OPERACAO, EndFat.CELULAR, EndFat.CIDADE, EndFat.UF, "_s + kOperacao
        + u" COD_NEGATIVACAO,\n"
          "  iif(exists(select 1 from CADASTRO_MENSALIDADE Men where Men.FK_CADASTRO = Cad.ID), 'S', 'N') "
          "MENSALIDADE_CADASTRADA,\n"
          "  iif(Cad.TIPO_INFORMACAO = 0, 0, 1) ORDENACAO,\n"
          "  coalesce(EndFat.TIPO, '') || ' ' || coalesce(EndFat.LOGRADOURO, '') || ', ' || "
          "coalesce(EndFat.NUMERO, '')"
          " || iif(EndFat.COMPLEMENTO is not null, ', ' || EndFat.COMPLEMENTO, '') || ' - ' || "
          "coalesce(EndFat.BAIRRO, '') ENDERECO\n"
          "from CADASTRO Cad\n"
          "join "_s
        + SelectEnderecoFaturamento();
    if (DataAgendaIni != 0 || DataAgendaFim != 0)
        sql += u"\njoin CADASTRO_AGENDA CadAg on CadAg.FK_CADASTRO = Cad.ID"_s;
    if (Empresa_Grupo != 0)
        sql += u"\njoin CADASTRO_GRUPO Grp on Grp.ID = Cad.FK_CADASTRO_GRUPO"_s;
    const QString filtro = RetornaFiltro();
    if (!filtro.isEmpty())
        sql += u"\nwhere "_s + filtro;
    static const QString kOrdens[] = { u"Cad.RAZAO_SOCIAL"_s, u"Cad.ID"_s, u"Cad.FK_CADASTRO_GRUPO"_s };
    return sql + u"\norder by ORDENACAO, "_s + kOrdens[qBound(0, OrdemCliente, 2)];
}

QString TCns_Cliente::RetornaFiltro()
{
    QString filtro;
    if (!CNPJ_CPF.trimmed().isEmpty()) {
        TPN_DataBase::Filtro(
            filtro, u"Cad.CNPJ_CPF like "_s + Parametro(Variant(u'%' + CNPJ_CPF + u'%')), true);
        const QString cnpj = std::exchange(CNPJ_CPF, QString());
        const QString herdado = TCns_Cadastro::RetornaFiltro();
        CNPJ_CPF = cnpj;
        if (!herdado.isEmpty())
            TPN_DataBase::Filtro(filtro, herdado, true);
    } else
        filtro = TCns_Cadastro::RetornaFiltro();
    TPN_DataBase::Filtro(filtro, u"Cad.CHK_CLIENTE = 'S' or Cad.CHK_EMPRESA = 'S'"_s, true);
    if (DataAgendaIni != 0 && DataAgendaFim != 0)
        TPN_DataBase::FiltraDataHora(filtro, u"CadAg.DATA_HORA"_s, DataAgendaIni, DataAgendaFim);
    else if (DataAgendaIni != 0)
        TPN_DataBase::FiltraDataHora(filtro, u"CadAg.DATA_HORA"_s, DataAgendaIni, TNumericoFiltro::Igual);
    else if (DataAgendaFim != 0)
        TPN_DataBase::FiltraDataHora(filtro, u"CadAg.DATA_HORA"_s, DataAgendaFim, TNumericoFiltro::Igual);
    if (Empresa_Grupo != 0)
        TPN_DataBase::FiltraNro(filtro, u"Grp.ID"_s, double(Empresa_Grupo), TNumericoFiltro::Igual, true);
    if (DadosTecnicos == 0 || DadosTecnicos == 1)
        TPN_DataBase::FiltraNro(
            filtro, u"Cad.DADOS_TECNICOS"_s, double(DadosTecnicos), TNumericoFiltro::Igual, true);
    if (TipoInformacao == 0 || TipoInformacao == 1)
        TPN_DataBase::FiltraNro(
            filtro, u"Cad.TIPO_INFORMACAO"_s, double(TipoInformacao), TNumericoFiltro::Igual, true);
    TPN_DataBase::Filtro(filtro, u"Cad.CHK_SISTEMAS = 'S'"_s, true);
    if (FiltraGrupoVenda) {
        const QString funcionario = Parametro(Variant(TDadosGerais::getInstance().UsuarioAtual().ID));
        TPN_DataBase::Filtro(filtro,
            u"exists(select 1 from CADASTRO_GRUPO_VENDA_ITEM Cli where Cli.FK_CADASTRO = Cad.ID and Cli.TIPO "
            u"= 0 "
            "and Cli.FK_CADASTRO_GRUPO_VENDA in (select Ven.FK_CADASTRO_GRUPO_VENDA from "
            "CADASTRO_GRUPO_VENDA_ITEM Ven "
            "where Ven.TIPO = 1 and Ven.FK_CADASTRO = (select coalesce(max(Usu.FK_FUNCIONARIO), 0) from "
            "SYS_USUARIO Usu "
            "where Usu.ID = "_s
                + funcionario + u")))"_s,
            true);
    }
    return filtro;
}

void TCns_Cliente::LimpaFiltro()
{
    TCns_Cadastro::LimpaFiltro();
    DataAgendaIni = 0;
    DataAgendaFim = 0;
    Empresa_Grupo = 0;
    DadosTecnicos = -1;
    TipoInformacao = -1;
}

void TCns_Cliente::AfterOpenDtSet()
{
    TCns_Cadastro::AfterOpenDtSet();
    for (const char *campo : { "LKP_OPERACAO", "SITE_APPROVED" })
        DtSet()->FieldByName(QString::fromLatin1(campo)).OnGetText
            = [this](TField *Sender, QString &pText, bool pDisplayText) {
                  FieldOnGetText(Sender, pText, pDisplayText);
              };
}

void TCns_Cliente::FieldOnGetText(TField *Sender, QString &pText, bool)
{
    if (Sender->IsNull()) {
        pText.clear();
        return;
    }
    const int valor = Sender->AsInteger();
    if (Sender->FieldName().compare(u"LKP_OPERACAO"_s, Qt::CaseInsensitive) == 0)
        pText = valor == 0 ? u"SIM"_s : u"NAO"_s;
    else
        pText = valor == -1 ? u"Sim"_s : valor == 0 ? u"Não"_s : QString();
}
