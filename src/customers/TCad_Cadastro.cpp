#include "customers/TCad_Cadastro.h"

#include "access/TPN_Mensagem.h"
#include "core/Rtl_DateTime.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "customers/TCad_CadastroEndereco.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/TPN_Imagem.h"
#include "integrations/T_EMail.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QString kSelect = uR"(select Cad.*,
  Ven.RAZAO_SOCIAL Lkp_VENDEDOR,
  Rep.RAZAO_SOCIAL LKP_REPRESENTANTE_ZELTA,
  Tra.RAZAO_SOCIAL Lkp_TRANSPORTADORA,
  Ctb.RAZAO_SOCIAL LKP_CONTABILISTA,
  Emp.RAZAO_SOCIAL LKP_EMPRESA,
  Usu.NOME LKP_USUARIO,
  UsuOD.NOME LKP_USUARIO_OUTROS_DADOS,
  UsuRv.NOME LKP_USUARIO_REVISAO,
  UsuUA.NOME LKP_USUARIO_ULTIMA_ALTERACAO,
  UsuDT.NOME LKP_USUARIO_DADOS_TECNICOS,
  Fpz.DESCRICAO Lkp_FATURA_PRAZO,
  Tbp.DESCRICAO Lkp_TABELA_PRECO,
  Mac.DESCRICAO Lkp_Regiao,
  Mac.DESCRICAO LKP_MACRO_DESCRICAO,
  Mic.DESCRICAO LKP_MICRO_DESCRICAO,
  Sub.DESCRICAO LKP_SUB_DESCRICAO,
  Grp.DESCRICAO LKP_CADASTRO_GRUPO,
  coalesce(Grp.TIPO_ATENDIMENTO, 0) LKP_TIPO_ATENDIMENTO,
  Bas.NOME LKP_BASE_DADOS,
  Ver.DESCRICAO LKP_VERSAO,
  Cc.DESCRICAO LKP_CONTA_CORRENTE,
  coalesce(
    (select max(cast(Fm.ANO || '-' || Fm.MES || '-1' as date)) from FATURA_MENSAL_EXTRATO Fme
       join FATURA_MENSAL Fm on Fm.ID = Fme.FK_FATURA_MENSAL where Fme.FK_CLIENTE = Cad.ID),
    (select max(Ml.DATA_REF) from MENSALIDADE_LOTE_ITEM Mli
       join MENSALIDADE_LOTE Ml on Ml.ID = Mli.FK_MENSALIDADE_LOTE where Mli.FK_CADASTRO = Cad.ID)) DATA_ULTIMOBOLETO,
  (select first 1 Sat.IP from REPLICADOR_SATELITE Sat where Sat.FK_CADASTRO = Cad.ID) LKP_IP,
  (select first 1 Sat.ALIAS from REPLICADOR_SATELITE Sat where Sat.FK_CADASTRO = Cad.ID) LKP_ALIAS,
  EndFat.UF LKP_ESTADO,
  BasCad.FANTASIA LKP_CADASTRO_BASE_DADOS,
  Tip.DESCRICAO LKP_CADASTRO_TIPO,
  case coalesce(
    (select count(*) from REPLICADOR_CENTRAL Cen
       join REPLICADOR_SATELITE Todos on Todos.FK_REPLICADOR_CENTRAL = Cen.ID
     where Cen.FK_GRUPO = Cad.FK_CADASTRO_GRUPO
       and exists(select 1 from REPLICADOR_SATELITE Prp
                  where Prp.FK_REPLICADOR_CENTRAL = Cen.ID and Prp.FK_CADASTRO = Cad.ID)), 0)
    when 0 then 'Sem Replicação' when 1 then 'Apenas Backup' else 'Multiloja' end REPL_TIPO,
  iif(exists(select 1 from REPLICADOR_SATELITE Sat where Sat.FK_CADASTRO = Cad.ID), 'SIM', 'NAO') LKP_DATA_CENTER,
  (select list(distinct Gv.DESCRICAO, ',') from CADASTRO_GRUPO_VENDA Gv
   where exists(select 1 from CADASTRO_GRUPO_VENDA_ITEM Gvi
                where Gvi.FK_CADASTRO_GRUPO_VENDA = Gv.ID and Gvi.FK_CADASTRO = Cad.ID)) LKP_LISTA_GRUPO_VENDA
from CADASTRO Cad
left join CADASTRO Ven on Ven.ID = Cad.FK_VENDEDOR
left join CADASTRO Rep on Rep.ID = Cad.FK_REPRESENTANTE_ZELTA
left join CADASTRO Tra on Tra.ID = Cad.FK_TRANSPORTADORA
left join CADASTRO Ctb on Ctb.ID = Cad.FK_CONTABILISTA
left join CADASTRO Emp on Emp.ID = Cad.FK_EMPRESA
left join SYS_USUARIO Usu on Usu.ID = Cad.FK_USUARIO
left join SYS_USUARIO UsuOD on UsuOD.ID = Cad.FK_USUARIO_OUTROS_DADOS
left join SYS_USUARIO UsuRv on UsuRv.ID = Cad.FK_USUARIO_REVISAO
left join SYS_USUARIO UsuUA on UsuUA.ID = Cad.FK_USUARIO_ULTIMA_ALTERACAO
left join SYS_USUARIO UsuDT on UsuDT.ID = Cad.FK_USUARIO_DADOS_TECNICOS
left join FATURA_PRAZO Fpz on Fpz.ID = Cad.FK_FATURA_PRAZO
left join TABELA_PRECO Tbp on Tbp.ID = Cad.FK_TABELA_PRECO
left join REGIAO Mac on Mac.ID = Cad.FK_REGIAO_MACRO
left join REGIAO Mic on Mic.ID = Cad.FK_REGIAO_MICRO and Mic.NIVEL = 2 and Mic.FK_GRUPO_SUPERIOR = Cad.FK_REGIAO_MACRO
left join REGIAO Sub on Sub.ID = Cad.FK_REGIAO_SUB and Sub.NIVEL = 3 and Sub.FK_GRUPO_SUPERIOR = Cad.FK_REGIAO_MICRO
left join CADASTRO_GRUPO Grp on Grp.ID = Cad.FK_CADASTRO_GRUPO
left join BASE_DADOS Bas on Bas.ID = Cad.FK_BASE_DADOS
left join VERSAO Ver on Ver.ID = Cad.FK_VERSAO
left join CONTA_CORRENTE Cc on Cc.ID = Cad.FK_CONTA_CORRENTE
left join CADASTRO_ENDERECO EndFat on EndFat.FK_CADASTRO = Cad.ID and EndFat.TIPO_ENDERECO = 0
left join CADASTRO BasCad on BasCad.ID = Cad.FK_CADASTRO_BASE_DADOS
left join CADASTRO_TIPO Tip on Tip.ID = Cad.FK_CADASTRO_TIPO
where Cad.ID = :ID)"_s;

const QString kMascaraCPF = u"999.999.999-99;1; "_s;
const QString kMascaraCNPJ = u"!AA.AAA.AAA/AAAA-AA;1; "_s;

// How a coded column is shown and typed.
enum class TCodigo : quint8 {
    Posicao, // the caption's position; a text that is no caption stores -1
    PosicaoConhecida, // a known caption stores its position; another text changes nothing
    Contribuinte, // the codes 1, 2 and 9
    SimNao, // the whole text "S"/"N"
    SimNaoInicial, // the first letter "S"/"N"
    FisicaJuridica, // the first letter "F"/"J"; typing stores the first letter
    Site, // -1 the first caption, 0 the second; typing stores the position minus one
};

struct TColuna {
    TCodigo Tipo;
    QStringList Textos;
};

const QStringList kSimNao = { u"Sim"_s, u"Não"_s };
const QStringList kContribuinte
    = { u"1 - Contribuinte ICMS"_s, u"2 - Contribuinte Isento"_s, u"9 - Não Contribuinte ICMS"_s };
const int kCodigosContribuinte[] = { 1, 2, 9 };

const QHash<QString, TColuna> &Colunas()
{
    static const QHash<QString, TColuna> colunas = [] {
        const QStringList naoSim = { u"Não"_s, u"Sim"_s };
        const QStringList normalPreferencial = { u"Normal"_s, u"Preferencial"_s };
        QHash<QString, TColuna> c;
        for (const char *campo : { "STATUS", "STATUS_SISTEMAS", "STATUS_COMERCIAL" })
            c.insert(
                QString::fromLatin1(campo), { TCodigo::PosicaoConhecida, TCad_Cadastro::TextosStatus() });
        c.insert(u"STATUS_ZELTA"_s,
            { TCodigo::Posicao, { u"Ativo"_s, u"BloqSenha"_s, u"Bloqueado"_s, u"Inativo"_s } });
        c.insert(u"STATUS_DOC_ZELTA"_s, { TCodigo::Posicao, { u"Pendente"_s, u"Aprovado"_s } });
        c.insert(u"COMODATO"_s, { TCodigo::Posicao, naoSim });
        c.insert(u"MODO_GERACAO_FATURA"_s, { TCodigo::Posicao, { u"Boleto Bancário"_s, u"Pix Cobrança"_s } });
        c.insert(
            u"REPLICACAO_FRANQUIA"_s, { TCodigo::Posicao, { u"Não"_s, u"Franqueador"_s, u"Franqueado"_s } });
        c.insert(u"REGIME_APURACAO_ICMS"_s, { TCodigo::Posicao, TCad_Cadastro::TextosRegimeApuracaoICMS() });
        c.insert(u"TIPO_SISTEMA"_s, { TCodigo::Posicao, { u"Genérico"_s, u"Específico"_s } });
        c.insert(u"TIPO_BASE_DADOS"_s,
            { TCodigo::Posicao, { u"Normal"_s, u"Incluido em Base de Outro cliente"_s } });
        c.insert(u"LKP_TIPO_ATENDIMENTO"_s, { TCodigo::Posicao, normalPreferencial });
        c.insert(u"CONTRIBUINTE_ICMS"_s, { TCodigo::Contribuinte, kContribuinte });
        c.insert(u"CHK_REPLICACAO"_s, { TCodigo::SimNao, kSimNao });
        c.insert(u"ATUALIZA_FISCAL_ATIVO"_s, { TCodigo::SimNao, kSimNao });
        c.insert(u"EMITE_NOTA"_s, { TCodigo::SimNaoInicial, kSimNao });
        c.insert(u"POSSUI_ZIRARIRUZ"_s, { TCodigo::SimNaoInicial, kSimNao });
        c.insert(u"FISICA_JURIDICA"_s, { TCodigo::FisicaJuridica, { u"Físico"_s, u"Jurídico"_s } });
        c.insert(u"SITE_NEWSLETTER"_s, { TCodigo::Site, kSimNao });
        c.insert(u"SITE_APPROVED"_s, { TCodigo::Site, kSimNao });
        c.insert(u"SITE_STATUS"_s, { TCodigo::Site, { u"Ativo"_s, u"Inativo"_s } });
        return c;
    }();
    return colunas;
}

const TColuna *Coluna(const TField &pField)
{
    const auto encontrada = Colunas().constFind(pField.FieldName().toUpper());
    return encontrada == Colunas().constEnd() ? nullptr : &*encontrada;
}

QString TextoDoCodigo(const TColuna &pColuna, const TField &pField)
{
    const QString texto = pField.AsString();
    switch (pColuna.Tipo) {
    case TCodigo::Posicao:
    case TCodigo::PosicaoConhecida:
        return pColuna.Textos.value(pField.AsInteger());
    case TCodigo::Contribuinte:
        for (int i = 0; i < 3; ++i)
            if (kCodigosContribuinte[i] == pField.AsInteger())
                return pColuna.Textos[i];
        return {};
    case TCodigo::SimNao:
        return texto == u"S"_s ? kSimNao[0] : texto == u"N"_s ? kSimNao[1] : QString();
    case TCodigo::SimNaoInicial:
        return texto.startsWith(u'S') ? kSimNao[0] : texto.startsWith(u'N') ? kSimNao[1] : QString();
    case TCodigo::FisicaJuridica:
        return texto.startsWith(u'F') ? pColuna.Textos[0]
            : texto.startsWith(u'J')  ? pColuna.Textos[1]
                                      : QString();
    case TCodigo::Site:
        return pColuna.Textos.value(pField.AsInteger() + 1);
    }
    return {};
}

void GravarTexto(const TColuna &pColuna, TField &pField, const QString &pText)
{
    const int posicao = int(pColuna.Textos.indexOf(pText));
    switch (pColuna.Tipo) {
    case TCodigo::Posicao:
        pField.SetAsInteger(posicao);
        return;
    case TCodigo::PosicaoConhecida:
        if (posicao >= 0)
            pField.SetAsInteger(posicao);
        return;
    case TCodigo::Contribuinte:
        if (posicao >= 0)
            pField.SetAsInteger(kCodigosContribuinte[posicao]);
        return;
    case TCodigo::SimNao:
    case TCodigo::SimNaoInicial:
        if (posicao >= 0)
            pField.SetAsString(posicao == 0 ? u"S"_s : u"N"_s);
        return;
    case TCodigo::FisicaJuridica:
        pField.SetAsString(pText.left(1));
        return;
    case TCodigo::Site:
        pField.SetAsInteger(posicao < 0 ? -2 : posicao - 1);
        return;
    }
}

bool TextoEmBranco(const TField &pField)
{
    return pField.IsNull() || pField.AsString().trimmed().isEmpty();
}

} // namespace

const QStringList &TCad_Cadastro::TextosStatus()
{
    static const QStringList textos = { u"Indefinido"_s, u"Ativo"_s, u"Inativo"_s };
    return textos;
}

const QStringList &TCad_Cadastro::TextosRegimeApuracaoICMS()
{
    static const QStringList textos
        = { u"Nenhum"_s, u"Lucro Presumido"_s, u"Simples Nacional"_s, u"Lucro Real"_s, u"MEI"_s };
    return textos;
}

const QStringList &TCad_Cadastro::TextosContribuinteICMS()
{
    return kContribuinte;
}

bool TCad_Cadastro::CNPJ_CPFVazio(const QString &pCNPJ_CPF)
{
    const QString texto = pCNPJ_CPF.trimmed();
    return texto.isEmpty() || texto == u".   .   /    -"_s || texto == u".   .   -"_s;
}

// ---- construction -----------------------------------------------------------------------------

void TCad_Cadastro::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_ID"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.SQL_Select = kSelect;
    const auto lookup = [this](const QString &pTabela, const QString &pColuna, const QString &pChave,
                            const QString &pResultado, TFieldType pTipo, int pTamanho,
                            const QString &pCondicao, TTipoLookup pKind) {
        FDefTabela.AddLookup(
            pTabela, u"ID"_s, pColuna, pChave, pResultado, pTipo, pTamanho, pCondicao, true, pKind);
    };
    using enum TTipoLookup;
    const QString vendedor = u"CHK_VENDEDOR ='S'"_s;
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_VENDEDOR"_s, u"LKP_VENDEDOR"_s, ftString, 80, vendedor,
        TpLk_Vendedor);
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_VENDEDOR"_s, u"LKP_VENDEDOR_RAZAO"_s, ftString, 100, {},
        TpLk_Generico);
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_REPRESENTANTE_ZELTA"_s, u"LKP_REPRESENTANTE_ZELTA"_s,
        ftString, 100, vendedor, TpLk_Vendedor);
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_TRANSPORTADORA"_s, u"Lkp_TRANSPORTADORA"_s, ftString, 80,
        u"CHK_TRANSPORTADORA ='S'"_s, TpLk_Generico);
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_CONTABILISTA"_s, u"LKP_CONTABILISTA"_s, ftString, 80,
        u"CHK_CONTABILIDADE ='S'"_s, TpLk_Contabilidade);
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_EMPRESA"_s, u"LKP_EMPRESA"_s, ftString, 80,
        u"CHK_EMPRESA ='S'"_s, TpLk_Empresa);
    for (const char *usuario : { "USUARIO", "USUARIO_OUTROS_DADOS", "USUARIO_DADOS_TECNICOS",
             "USUARIO_REVISAO", "USUARIO_ULTIMA_ALTERACAO" })
        lookup(u"SYS_USUARIO"_s, u"NOME"_s, u"FK_"_s + QString::fromLatin1(usuario),
            u"LKP_"_s + QString::fromLatin1(usuario), ftString, 80, {}, TpLk_Generico);
    lookup(u"FATURA_PRAZO"_s, u"DESCRICAO"_s, u"FK_FATURA_PRAZO"_s, u"Lkp_FATURA_PRAZO"_s, ftString, 30, {},
        TpLk_Generico);
    lookup(u"TABELA_PRECO"_s, u"DESCRICAO"_s, u"FK_TABELA_PRECO"_s, u"Lkp_TABELA_PRECO"_s, ftString, 20, {},
        TpLk_Generico);
    lookup(u"CONTA_CORRENTE"_s, u"DESCRICAO"_s, u"FK_CONTA_CORRENTE"_s, u"LKP_CONTA_CORRENTE"_s, ftString, 80,
        {}, TpLk_Generico);
    for (const char *nivel : { "MACRO", "MICRO", "SUB" })
        lookup(u"REGIAO"_s, u"DESCRICAO"_s, u"FK_REGIAO_"_s + QString::fromLatin1(nivel),
            u"LKP_"_s + QString::fromLatin1(nivel) + u"_DESCRICAO"_s, ftString, 100, {}, TpLk_Generico);
    lookup(u"BASE_DADOS"_s, u"NOME"_s, u"FK_BASE_DADOS"_s, u"LKP_BASE_DADOS"_s, ftString, 100, {},
        TpLk_Generico);
    lookup(u"VERSAO"_s, u"DESCRICAO"_s, u"FK_VERSAO"_s, u"LKP_VERSAO"_s, ftString, 100, {}, TpLk_Generico);
    lookup(u"CADASTRO"_s, u"RAZAO_SOCIAL"_s, u"FK_TRANSPORTADORA"_s, u"LKP_TRANSPORTADORA_RAZAO"_s, ftString,
        100, {}, TpLk_Generico);
    lookup(u"CADASTRO_TIPO"_s, u"DESCRICAO"_s, u"FK_CADASTRO_TIPO"_s, u"LKP_CADASTRO_TIPO"_s, ftString, 80,
        {}, TpLk_Generico);
    lookup(u"CADASTRO_GRUPO"_s, u"DESCRICAO"_s, u"FK_CADASTRO_GRUPO"_s, u"LKP_CADASTRO_GRUPO"_s, ftString,
        100, {}, TpLk_Generico);
    lookup(u"CADASTRO_GRUPO"_s, u"TIPO_ATENDIMENTO"_s, u"FK_CADASTRO_GRUPO"_s, u"LKP_TIPO_ATENDIMENTO"_s,
        ftInteger, 0, {}, TpLk_Generico);
    lookup(u"CADASTRO"_s, u"FANTASIA"_s, u"FK_CADASTRO_BASE_DADOS"_s, u"LKP_CADASTRO_BASE_DADOS"_s, ftString,
        100, u"CHK_CLIENTE = 'S'"_s, TpLk_Generico);
}

void TCad_Cadastro::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    TFieldDefs &definicoes = FDtSet->FieldDefs();
    definicoes.Add(u"LKP_OUTRAS_OBS"_s, ftString, 200);
    definicoes.Add(u"DATA_ULTIMOBOLETO"_s, ftDate);
    for (const char *campo :
        { "LKP_IP", "LKP_ALIAS", "LKP_ESTADO", "REPL_TIPO", "LKP_DATA_CENTER", "LKP_LISTA_GRUPO_VENDA" })
        definicoes.Add(QString::fromLatin1(campo), ftString, 100);
}

void TCad_Cadastro::LigarTexto(const QString &pCampo)
{
    TField *campo = Campo(pCampo);
    campo->OnGetText = [this](TField *Sender, QString &pText, bool pDisplayText) {
        CampoGetTexto(Sender, pText, pDisplayText);
    };
    campo->OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
}

void TCad_Cadastro::CreateAfter()
{
    TBaseSistema::CreateAfter();
    for (const char *campo :
        { "FISICA_JURIDICA", "STATUS", "STATUS_SISTEMAS", "STATUS_COMERCIAL", "REGIME_APURACAO_ICMS",
            "POSSUI_ZIRARIRUZ", "TIPO_SISTEMA", "EMITE_NOTA", "CONTRIBUINTE_ICMS", "TIPO_BASE_DADOS",
            "ATUALIZA_FISCAL_ATIVO", "STATUS_ZELTA", "STATUS_DOC_ZELTA", "COMODATO", "LKP_TIPO_ATENDIMENTO" })
        LigarTexto(QString::fromLatin1(campo));
    // Every save stamps the user who saved it: two saves meanwhile are no conflict, the last wins.
    Campo(u"FK_USUARIO_OUTROS_DADOS"_s)->SetSemConflito(true);
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    for (const char *campo : { "FISICA_JURIDICA", "CNPJ_CPF", "LKP_MICRO_DESCRICAO", "LKP_SUB_DESCRICAO",
             "LKP_OUTRAS_OBS", "OUTRAS_OBSERVACOES" })
        Campo(QString::fromLatin1(campo))->OnChange = [this](TField *Sender) { CampoAlterado(Sender); };
    for (const char *data : { "DATA_CADASTRO", "DATA_ABERTURA_RECEITA", "DATA_ENCERRAMENTO_RECEITA" }) {
        Campo(QString::fromLatin1(data))->SetDisplayFormat(u"DD/MM/YYYY"_s);
        Campo(QString::fromLatin1(data))->SetEditMask(u"99/99/9999;1; "_s);
    }
}

bool TCad_Cadastro::EmEdicaoNormal() const
{
    return FDtSet->Status() == DtSetSt_Browsing;
}

bool TCad_Cadastro::ValidaAoGravar() const
{
    return EmEdicaoNormal()
        && TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) != RegSt_Deleting;
}

// ---- field handlers ---------------------------------------------------------------------------

// The region of pCampoChave must lie under the region of pCampoSuperior; one that does not is
// cleared before the refusal, so the row never keeps it.
void TCad_Cadastro::RegiaoPertence(
    const QString &pCampoChave, const QString &pCampoSuperior, const QString &pMensagem)
{
    const Variant superior = FDefTabela.DataBase->GetLookup(Campo(pCampoChave)->AsVariant(), u"ID"_s,
        u"REGIAO"_s, u"FK_GRUPO_SUPERIOR"_s, {}, FTransaction, true);
    if (superior.AsString() == Campo(pCampoSuperior)->AsString())
        return;
    Campo(pCampoChave)->Clear();
    throw TExceptionValidacao(pMensagem);
}

// Edits write every keystroke; a number is checked once all its places are typed, and in
// any case before the post.
bool TCad_Cadastro::NumeroCompleto(const QString &pNumero)
{
    const bool juridica = Campo(u"FISICA_JURIDICA"_s)->AsString() == u"J"_s;
    return TPN_String::GetNumbersAndLetters(pNumero).size() >= (juridica ? 14 : 11);
}

void TCad_Cadastro::CampoAlterado(TField *Sender)
{
    if (Sender->IsNull())
        return;
    const QString nome = Sender->FieldName().toUpper();
    if (nome == u"OUTRAS_OBSERVACOES"_s)
        AtribuirSemEvento(*Campo(u"LKP_OUTRAS_OBS"_s), Variant(Sender->AsString().left(200)));
    else if (nome == u"LKP_OUTRAS_OBS"_s)
        AtribuirSemEvento(*Campo(u"OUTRAS_OBSERVACOES"_s), Variant(Sender->AsString()));
    else if (nome == u"FISICA_JURIDICA"_s) {
        if (Sender->AsString().startsWith(u'F'))
            Campo(u"CNPJ_CPF"_s)->SetEditMask(kMascaraCPF);
        else if (Sender->AsString().startsWith(u'J'))
            Campo(u"CNPJ_CPF"_s)->SetEditMask(kMascaraCNPJ);
    } else if (nome == u"LKP_MICRO_DESCRICAO"_s)
        RegiaoPertence(u"FK_REGIAO_MICRO"_s, u"FK_REGIAO_MACRO"_s,
            u"Essa Micro Região não pertence a Macro Região selecionada ! "_s);
    else if (nome == u"LKP_SUB_DESCRICAO"_s)
        RegiaoPertence(u"FK_REGIAO_SUB"_s, u"FK_REGIAO_MICRO"_s,
            u"Essa SubMicro Região não pertence a  Micro Região selecionada ! "_s);
    if (!EmEdicaoNormal())
        return;
    if (nome == u"FISICA_JURIDICA"_s && Sender->AsString().startsWith(u'F'))
        Campo(u"CONTRIBUINTE_ICMS"_s)->SetAsInteger(9);
    else if (nome == u"CNPJ_CPF"_s && Campo(u"NAO_VALIDAR"_s)->AsString() != u"S"_s
        && !CNPJ_CPFVazio(Sender->AsString()) && NumeroCompleto(Sender->AsString()))
        Valida_CPF_CNPJ();
}

void TCad_Cadastro::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    const TColuna *coluna = Coluna(*Sender);
    pText = !coluna || Sender->IsNull() ? (coluna ? QString() : Sender->AsString())
                                        : TextoDoCodigo(*coluna, *Sender);
}

void TCad_Cadastro::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (pText.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (const TColuna *coluna = Coluna(*Sender))
        GravarTexto(*coluna, *Sender, pText);
    else
        Sender->SetAsString(pText);
}

// ---- new row and checks -----------------------------------------------------------------------

void TCad_Cadastro::DataSetNewRecord(TDataSet *)
{
    if (!EmEdicaoNormal())
        return;
    const auto valor = [this](const char *pCampo, const Variant &pValor) {
        Campo(QString::fromLatin1(pCampo))->SetAsVariant(pValor);
    };
    // The record layer gives numbers 0; a party's status must be chosen.
    Campo(u"STATUS"_s)->Clear();
    valor("STATUS_SISTEMAS", Variant(1));
    valor("STATUS_COMERCIAL", Variant(2));
    valor("DATA_CADASTRO", Variant::DateTime(FDefTabela.DataBase->GetDateTime()));
    valor("FISICA_JURIDICA", Variant(u"J"_s));
    for (const char *flag : { "CHK_FUNCIONARIO", "CHK_CLIENTE", "CHK_FORNECEDOR", "CHK_CONTABILIDADE",
             "CHK_TRANSPORTADORA", "CHK_EMPRESA", "CHK_DESPACHANTE_ADUANEIRO", "CHK_REPLICACAO" })
        valor(flag, Variant(u"N"_s));
    valor("REPLICACAO_FRANQUIA", Variant(0));
    for (const char *flag : { "CHK_VENDEDOR", "CHK_ECOMMERCE", "CHK_SINCRONIZAR_REP", "CHK_COMERCIAL_ZELTA",
             "CHK_COMERCIAL_REVENDA", "CHK_COMERCIAL_EQUIP", "CHK_SISTEMAS" })
        valor(flag, Variant(u"N"_s));
    valor("CONTRIBUINTE_ICMS", Variant(9));
    valor("NAO_VALIDAR", Variant(u"N"_s));
    valor("REGIME_APURACAO_ICMS", Variant(0));
    for (const char *nulo :
        { "FK_FATURA_PRAZO", "FK_TABELA_PRECO", "DATA_ABERTURA_RECEITA", "DATA_ENCERRAMENTO_RECEITA" })
        valor(nulo, Variant::Null());
    valor("FK_USUARIO", Variant(TDadosGerais::getInstance().UsuarioAtual().ID));
    valor("DATA_HORA", Variant::DateTime(Rtl::Now()));
    valor("FK_EMPRESA", Variant(TDadosGerais::getInstance().EmpresaID()));
    valor("POSSUI_ZIRARIRUZ", Variant(u"N"_s));
    valor("EMITE_NOTA", Variant(u"S"_s));
    for (const char *zero : { "TIPO_SISTEMA", "SITE_NEWSLETTER", "SITE_APPROVED", "SITE_STATUS",
             "TIPO_BASE_DADOS", "COMISSAO_VENDEDOR", "COMISSAO_VENDEDOR_EQUIP", "COMISSAO_VENDEDOR_SISTEMA",
             "PERCENTUAL_ULTIMO_REAJUSTE" })
        valor(zero, Variant(0));
}

void TCad_Cadastro::AvisarEAbortar(const QString &pMensagem, TField *pFoco)
{
    TPN_Mensagem::Aviso(pMensagem);
    if (pFoco)
        TPN_DataBase::FocarCampo(*pFoco);
    throw EAbort(QString());
}

bool TCad_Cadastro::CPF_CNPJObrigatorio()
{
    const Variant nulo = FDefTabela.DataBase->GetLookup(
        Variant(1), u"ID"_s, u"PARAMETROS"_s, u"CPF_CNPJ_NULO"_s, {}, FTransaction, false);
    return nulo.AsString() == u"N"_s;
}

void TCad_Cadastro::ValidarEnderecoFaturamento()
{
    TCad_CadastroEnderecoFaturamento *fatura = nullptr;
    for (QObject *componente : children())
        if (auto *endereco = qobject_cast<TCad_CadastroEnderecoFaturamento *>(componente))
            fatura = endereco;
    if (!fatura)
        return;
    TField *uf = fatura->Campo(u"UF"_s);
    if (uf->IsNull())
        AvisarEAbortar(u"Informe o Estado para validar a inscrição estadual!"_s, uf);
    TField *inscricao = Campo(u"INSCRICAO_RG"_s);
    if (Campo(u"CONTRIBUINTE_ICMS"_s)->AsInteger() == 1)
        TPN_DataBase::FieldValid(*inscricao, u"Informe a I.E./R.G."_s, true);
    if (Campo(u"CONTRIBUINTE_ICMS"_s)->AsInteger() != 1 || inscricao->AsString() == u"ISENTO"_s
        || Campo(u"FISICA_JURIDICA"_s)->AsString() != u"J"_s)
        return;
    if (!TPN_Validacao::InscricaoValida(TPN_String::GetNumber(inscricao->AsString()), uf->AsString())) {
        TPN_DataBase::FocarCampo(*inscricao);
        // Says what is wrong: the state is there, the registration is not valid for it.
        throw TExceptionValidacao(
            u"A Inscrição Estadual informada é inválida para o Estado "_s + uf->AsString() + u"!"_s);
    }
}

void TCad_Cadastro::ValidarAtualizaFiscalAtivo()
{
    const TField *grupo = Campo(u"FK_CADASTRO_GRUPO"_s);
    if (Campo(u"ATUALIZA_FISCAL_ATIVO"_s)->AsString() != u"S"_s || grupo->IsNull() || grupo->AsInteger() == 0)
        return;
    const TField *id = Campo(u"ID"_s);
    const QString condicao
        = u"ATUALIZA_FISCAL_ATIVO = 'S' and ID <> "_s + QString::number(id->IsNull() ? 0 : id->AsLargeInt());
    const Variant outras = FDefTabela.DataBase->GetLookup(grupo->AsVariant(), u"FK_CADASTRO_GRUPO"_s,
        u"CADASTRO"_s, u"count(*)"_s, condicao, FTransaction, false);
    if (outras.AsInteger() > 0)
        throw TExceptionValidacao(
            u"Já existe uma empresa deste grupo de empresas com Atualiza Fiscal Ativo."_s);
}

void TCad_Cadastro::ValidarEmail(const QString &pCampo, const QString &pMensagem)
{
    TField *email = Campo(pCampo);
    if (TextoEmBranco(*email) || T_EMail::ValidarEmail(email->AsString()))
        return;
    TPN_DataBase::FocarCampo(*email);
    throw TExceptionValidacao(pMensagem);
}

void TCad_Cadastro::DataSetBeforePost(TDataSet *)
{
    if (!ValidaAoGravar())
        return;
    TPN_DataBase::FieldValid(
        *Campo(u"RAZAO_SOCIAL"_s), u"É Necessario que se informe a Razão Social"_s, true);
    TField *tipo = Campo(u"FISICA_JURIDICA"_s);
    const QString pessoa = tipo->AsString();
    if (!pessoa.startsWith(u'J') && !pessoa.startsWith(u'F'))
        AvisarEAbortar(u"Tipo(Fisica/Juridica) preenchido incorretamente"_s, tipo);
    if (pessoa == u"F"_s)
        Campo(u"CONTRIBUINTE_ICMS"_s)->SetAsInteger(9);
    if (Campo(u"INSCRICAO_RG"_s)->AsString() == u"ISENTO"_s)
        Campo(u"INSCRICAO_RG"_s)->Clear();
    if (pessoa == u"J"_s && Campo(u"INSCRICAO_RG"_s)->IsNull()
        && Campo(u"CONTRIBUINTE_ICMS"_s)->AsInteger() == 1)
        throw TExceptionValidacao(
            u"O cadastro não pode ser Contribuinte de ICMS com Inscrição Estadual isento!\r"
            "Preencha a Inscrição Estadual, ou altere o Tipo de Contribuinte ICMS. "_s);
    for (const char *comissao : { "COMISSAO_VENDEDOR", "COMISSAO_VENDEDOR_EQUIP", "COMISSAO_VENDEDOR_SISTEMA",
             "PERCENTUAL_ULTIMO_REAJUSTE" })
        if (Campo(QString::fromLatin1(comissao))->IsNull())
            Campo(QString::fromLatin1(comissao))->SetAsInteger(0);
    if (Campo(u"TIPO_BASE_DADOS"_s)->AsInteger() == 1 && Campo(u"FK_CADASTRO_BASE_DADOS"_s)->IsNull())
        throw TExceptionValidacao(u"Para o tipo de Base: \"Incluido em Base de Outro cliente\" \r"
                                  "É necessário preencher o campo \"Base de Dados\"!"_s);
    if (CPF_CNPJObrigatorio() || !CNPJ_CPFVazio(Campo(u"CNPJ_CPF"_s)->AsString()))
        Valida_CPF_CNPJ();
    ValidarEnderecoFaturamento();
    if (Campo(u"STATUS"_s)->IsNull())
        throw TExceptionValidacao(u"Informe o Status do Cadastro!"_s);
    Campo(u"FK_USUARIO_OUTROS_DADOS"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    ValidarAtualizaFiscalAtivo();
    ValidarEmail(u"E_MAIL"_s, u"O E-Mail digitado no campo  E-Mail é inválido!"_s);
    ValidarEmail(u"E_MAIL_ALTERNATIVO"_s, u"O E-Mail digitado no campo  E-Mail Alternativo é inválido!"_s);
}

// ---- operations -------------------------------------------------------------------------------

void TCad_Cadastro::Valida_CPF_CNPJ()
{
    TField *numero = Campo(u"CNPJ_CPF"_s);
    TPN_DataBase::FieldValid(*numero, u"É necessário que se informe o CNPJ/CPF"_s, true);
    const bool juridica = Campo(u"FISICA_JURIDICA"_s)->AsString() == u"J"_s;
    const bool valido = juridica ? TPN_Validacao::CNPJValido(numero->AsString())
                                 : TPN_Validacao::CPFValido(numero->AsString());
    if (!valido)
        AvisarEAbortar(juridica ? u"CNPJ Inválido!"_s : u"CPF Inválido!"_s, numero);
}

int TCad_Cadastro::EncontraCNPJ_CPF(const QString &pCNPJ, TDataSetState)
{
    if (pCNPJ.trimmed().isEmpty())
        return 0;
    const TField *id = Campo(u"ID"_s);
    const QString condicao = u"ID <> "_s + QString::number(id->IsNull() ? 0 : id->AsLargeInt());
    const Variant outro = FDefTabela.DataBase->GetLookup(
        Variant(pCNPJ), u"CNPJ_CPF"_s, u"CADASTRO"_s, u"ID"_s, condicao, nullptr, false);
    return outro.IsNullOrEmpty() ? 0 : outro.AsInteger();
}

int TCad_Cadastro::EncontraCodigo(const QString &pCodigo, TDataSetState pState)
{
    if (pState == dsEdit)
        return 0;
    bool numero = false;
    const int codigo = pCodigo.trimmed().toInt(&numero);
    if (!numero)
        return 0;
    const Variant existe = FDefTabela.DataBase->GetLookup(
        Variant(codigo), u"ID"_s, u"CADASTRO"_s, u"ID"_s, {}, nullptr, false);
    return existe.IsNullOrEmpty() ? 0 : codigo;
}

void TCad_Cadastro::CarregaImagem(const QString &pPath)
{
    TPN_Imagem::JPEGSaveToDB(pPath, *Campo(u"FOTO"_s));
}
