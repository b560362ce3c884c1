#include "access/TCad_CoresSistemaUsuario.h"

#include "access/CoresSistemaPadrao.h"
#include "config/TCfg_ParametroCodigos.h"
#include "data/TAbsDtSet.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

namespace {

const TColunaCodificada &CodigoTipo()
{
    static const TColunaCodificada codigo { u"TIPO"_s, TColunaCodificada::Lista, TextosTipoTema() };
    return codigo;
}

const TColunaCodificada &CodigoNavegacao()
{
    static const TColunaCodificada codigo { u"MODELO_NAVEGACAO"_s, TColunaCodificada::Lista,
        TextosModeloNavegacao() };
    return codigo;
}

const TColunaCodificada &CodigoMenuDinamico()
{
    static const TColunaCodificada codigo { u"MENU_DINAMICO"_s, TColunaCodificada::Lista,
        TextosMenuDinamico() };
    return codigo;
}

void LigarTextos(TBaseSistema &pRegistro, std::initializer_list<const TColunaCodificada *> pCodigos)
{
    for (const TColunaCodificada *codigo : pCodigos)
        codigo->Ligar(*pRegistro.Campo(codigo->Coluna));
}

void PadroesNovaLinha(TBaseSistema &pRegistro, bool pMenuDinamico)
{
    pRegistro.Campo(u"MODELO_NAVEGACAO"_s)->SetAsInteger(0);
    pRegistro.Campo(u"TIPO"_s)->SetAsInteger(0);
    pRegistro.Campo(u"NOME_TEMA_AVANCADO"_s)->SetAsString(u"Windows"_s);
    if (pMenuDinamico)
        pRegistro.Campo(u"MENU_DINAMICO"_s)->SetAsInteger(0);
}

// An absent column and an empty one read as 0.
int Inteiro(const TDataSet &pLinha, const QString &pColuna)
{
    const TField *campo = pLinha.FindField(pColuna);
    return campo && !campo->IsNull() ? campo->AsInteger() : 0;
}

QString Texto(const TDataSet &pLinha, const QString &pColuna)
{
    const TField *campo = pLinha.FindField(pColuna);
    return campo && !campo->IsNull() ? campo->AsString() : QString();
}

void CopiarDashboard(const TCoresSistema &pTema, TCoresSistema &pCores)
{
    pCores.Tipo = TSysTheme::TSysTheme_Dashboard2;
    pCores.CorTitulo = pTema.CorTitulo;
    pCores.CorFundo = pTema.CorFundo;
    pCores.CorBotaoPrincipal = pTema.CorBotaoPrincipal;
    pCores.CorBotaoSecundario = pTema.CorBotaoSecundario;
    pCores.CorBotaoOutros = pTema.CorBotaoOutros;
    pCores.CorBotaoPadrao = pTema.CorBotaoPadrao;
    pCores.CorFont = pTema.CorFont;
    pCores.CorFontTitulo = pTema.CorFontTitulo;
    pCores.CorFontSecundaria = pTema.CorFontSecundaria;
    pCores.CorNotificacao = pTema.CorNotificacao;
    pCores.FontName = pTema.FontName;
    pCores.ModeloNavegacao = pTema.ModeloNavegacao;
    pCores.CorFonteBotaoPrincipal = pTema.CorFonteBotaoPrincipal;
    pCores.CorFonteBotaoSecundario = pTema.CorFonteBotaoSecundario;
    pCores.CorFonteBotaoOutros = pTema.CorFonteBotaoOutros;
    pCores.CorFonteBotaoPadrao = pTema.CorFonteBotaoPadrao;
    pCores.CorCard = pTema.CorCard;
    pCores.CorFonteBotaoPrincipalDesabilitado = pTema.CorFonteBotaoPrincipalDesabilitado;
    pCores.CorFonteBotaoSecundarioDesabilitado = pTema.CorFonteBotaoSecundarioDesabilitado;
    pCores.CorFonteBotaoOutrosDesabilitado = pTema.CorFonteBotaoOutrosDesabilitado;
    pCores.CorFonteBotaoPadraoDesabilitado = pTema.CorFonteBotaoPadraoDesabilitado;
    pCores.CorReadOnly = pTema.CorReadOnly;
    pCores.CorFontInvertida = pTema.CorFontInvertida;
    pCores.CorDestaque = pTema.CorDestaque;
    pCores.CorFundoEdit = pTema.CorFundoEdit;
    pCores.CorFonteTituloDesabilitado = pTema.CorFonteTituloDesabilitado;
    pCores.CorFontMenuPrincipal = pTema.CorFontMenuPrincipal;
    pCores.CorFontLabelDestaque = pTema.CorFontLabelDestaque;
    pCores.CorFocoEdit = pTema.CorFocoEdit;
}

void CopiarClassico(const TDataSet &pLinha, TCoresSistema &pCores)
{
    pCores.Tipo = TSysTheme::TSysTheme_Padrao;
    pCores.ThemaAvancado = Texto(pLinha, u"NOME_TEMA_AVANCADO"_s);
    pCores.CorTitulo = Inteiro(pLinha, u"COR_TITULO"_s);
    pCores.CorFundo = Inteiro(pLinha, u"COR_FUNDO"_s);
    pCores.CorBotaoPrincipal = Inteiro(pLinha, u"COR_BOTAO_PRINCIPAL"_s);
    pCores.CorBotaoSecundario = Inteiro(pLinha, u"COR_BOTAO_SECUNDARIO"_s);
    pCores.CorBotaoOutros = Inteiro(pLinha, u"COR_BOTAO_OUTROS"_s);
    pCores.CorBotaoPadrao = Inteiro(pLinha, u"COR_BOTAO_PADRAO"_s);
    pCores.CorFont = Inteiro(pLinha, u"COR_FONT"_s);
    pCores.CorFontTitulo = Inteiro(pLinha, u"COR_FONT_TITULO"_s);
    pCores.CorFontSecundaria = Inteiro(pLinha, u"COR_FONT_SECUNDARIA"_s);
    pCores.CorNotificacao = Inteiro(pLinha, u"COR_NOTIFICACAO"_s);
    pCores.CorDestaque = Inteiro(pLinha, u"COR_DESTAQUE"_s);
    pCores.FontName = Texto(pLinha, u"ESTILO_FONT"_s);
    pCores.Flat = true;
    pCores.ModeloNavegacao
        = Inteiro(pLinha, u"MODELO_NAVEGACAO"_s) == 1 ? TNavegacao::TNav_Lista : TNavegacao::TNav_Aba;
    pCores.CorCard = 0xFFFFFF;
}

} // namespace

const QStringList &TextosTipoTema()
{
    static const QStringList textos { u"Padrao"_s, u"Avancado (Será desativado em breve)"_s,
        u"AlphaControls"_s, u"Dashboard 2.0"_s };
    return textos;
}

const QStringList &TextosModeloNavegacao()
{
    static const QStringList textos { u"Abas"_s, u"Lista"_s };
    return textos;
}

const QStringList &TextosMenuDinamico()
{
    static const QStringList textos { u"Automático"_s, u"Sim"_s, u"Não"_s };
    return textos;
}

void TCad_CoresSistemaUsuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_CORES"_s;
    FDefTabela.Generator = u"GEN_SYS_CORES_ID"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select * from SYS_CORES where FK_USUARIO = :FK_USUARIO"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_USUARIO"_s;
}

void TCad_CoresSistemaUsuario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() == DtSetSt_Browsing)
            PadroesNovaLinha(*this, true);
    };
    LigarTextos(*this, { &CodigoTipo(), &CodigoNavegacao(), &CodigoMenuDinamico() });
}

void TCad_CoresSistemaParametros::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"SYS_CORES_PARAMETROS"_s;
    FDefTabela.Generator = u"GEN_SYS_CORES_PARAMETROS_ID"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select * from SYS_CORES_PARAMETROS"_s;
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_PARAMETROS"_s;
}

void TCad_CoresSistemaParametros::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (FDtSet->Status() == DtSetSt_Browsing)
            PadroesNovaLinha(*this, false);
    };
    LigarTextos(*this, { &CodigoTipo(), &CodigoNavegacao() });
}

int TTemaSistema::TemaDashboard(const TDataSet &pLinha)
{
    const auto &temas = CoresSistemaPadrao();
    const int tema = Inteiro(pLinha, u"TEMA"_s);
    const bool dashboard
        = tema >= 0 && tema < int(temas.size()) && temas[tema].Tipo == TSysTheme::TSysTheme_Dashboard2;
    return dashboard ? tema : kTemaPadraoDashboard;
}

void TTemaSistema::Aplicar(const TDataSet &pLinha, bool pDashboard, TCoresSistema &pCores)
{
    if (pDashboard)
        CopiarDashboard(CoresSistemaPadrao()[TemaDashboard(pLinha)], pCores);
    else
        CopiarClassico(pLinha, pCores);
    const TField *imagem = pLinha.FindField(u"IMAGEM_FUNDO"_s);
    if (imagem && !imagem->IsNull() && !imagem->AsBytes().trimmed().isEmpty())
        pCores.ImagemInicial = imagem->AsBytes();
}
