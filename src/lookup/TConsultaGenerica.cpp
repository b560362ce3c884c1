#include "lookup/TConsultaGenerica.h"

#include "core/Rtl_Ansi.h"
#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "core/TPN_Criptografia.h"
#include "data/TAbsTransaction.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/TFiltroPadrao.h"
#include "lookup/TfCns_Generica.h"
#include "lookup/TfCns_GenericaTouch.h"
#include "lookup/TfCns_GenericaTouchFMX.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// A cache holds at most this many dialogs; the next one pushes the oldest out.
constexpr std::size_t kDialogosPorCache = 16;

const QString kMarcaEsc = u"[ESC] para sair"_s;

QString Booleano(bool pValor)
{
    return pValor ? u"True"_s : u"False"_s;
}

void EncerrarTransacao(TAbsTransaction *pTransacao)
{
    while (pTransacao && pTransacao->InTransaction())
        pTransacao->Commit();
}

void DesfazerTransacao(TAbsTransaction *pTransacao) noexcept
{
    try {
        while (pTransacao && pTransacao->InTransaction())
            pTransacao->Rollback();
    } catch (const std::exception &) {
        // The caller gets the error that brought us here.
    }
}

void InstalarGanchos(
    TDataSet *pDataSet, const QList<TSetTextRecord> &pSetTexts, const QList<TGetTextRecord> &pGetTexts)
{
    for (const TSetTextRecord &registro : pSetTexts)
        pDataSet->FieldByName(registro.Field).OnSetText = registro.FieldSetTextEvent;
    for (const TGetTextRecord &registro : pGetTexts)
        pDataSet->FieldByName(registro.Field).OnGetText = registro.FieldGetTextEvent;
}

} // namespace

TConsultaGenerica::TCacheDialogos TConsultaGenerica::FCacheGenerica;
TConsultaGenerica::TCacheDialogos TConsultaGenerica::FCacheGenericaTouch;
TConsultaGenerica::TCacheDialogos TConsultaGenerica::FCacheGenericaTouchFMX;

TConsultaGenerica::TConsultaGenerica(QObject *AOwner)
    : QObject(AOwner)
{
}

TConsultaGenerica::~TConsultaGenerica() = default;

void TConsultaGenerica::INICIALIZAR()
{
    LiberarCaches();
}

// Cached dialogs are widgets: they must go while the application still stands.
void TConsultaGenerica::LiberarAoEncerrar()
{
    static bool instalada = false;
    if (instalada)
        return;
    qAddPostRoutine(&TConsultaGenerica::LiberarCaches);
    instalada = true;
}

void TConsultaGenerica::LiberarCaches()
{
    for (TCacheDialogos *cache : { &FCacheGenerica, &FCacheGenericaTouch, &FCacheGenericaTouchFMX }) {
        cache->Registro.clear();
        cache->Fila.clear();
    }
}

QStringList TConsultaGenerica::FingerprintsEmCache(TConsultaSabor pSabor)
{
    QStringList fingerprints;
    for (const auto &dialogo : Cache(pSabor).Fila)
        fingerprints << dialogo->MD5;
    return fingerprints;
}

TConsultaGenerica::TCacheDialogos &TConsultaGenerica::Cache(TConsultaSabor pSabor)
{
    switch (pSabor) {
    case TConsultaSabor::Touch:
        return FCacheGenericaTouch;
    case TConsultaSabor::TouchFMX:
        return FCacheGenericaTouchFMX;
    case TConsultaSabor::Classica:
        break;
    }
    return FCacheGenerica;
}

TConsultaSabor TConsultaGenerica::SaborDoContexto(bool pSistemaTouch, bool pSistemaTouchNew)
{
    if (pSistemaTouchNew)
        return TConsultaSabor::TouchFMX;
    if (pSistemaTouch)
        return TConsultaSabor::Touch;
    return TConsultaSabor::Classica;
}

TConsultaSabor TConsultaGenerica::SaborAtual()
{
    const TDadosGerais &dados = TDadosGerais::getInstance();
    return SaborDoContexto(dados.SistemaTouch(), dados.SistemaTouchNew());
}

void TConsultaGenerica::AddColuna(const QString &pCaption, const QString &pField, int pWidth)
{
    vColuna.append({ pCaption, pField, pWidth });
}

void TConsultaGenerica::AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL,
    TFiltroTipo pTipoFiltro, const QString &pMascara, const QString &pFieldSQLEstoque)
{
    vFiltro.append({ pDescricao, pField, pFieldSQL, pTipoFiltro, pMascara, pFieldSQLEstoque });
}

void TConsultaGenerica::PopulaCmbBox(
    const QString &pKeyDictionary, const QString &pValueDictionary, bool pCampoDefault, bool pAddFiltro)
{
    if (vFiltroCmbBox.contains(pKeyDictionary))
        throw TExceptionErroInterno(u"Opção de filtro repetida: %1"_s.arg(pKeyDictionary));
    vFiltroCmbBox.insert(pKeyDictionary, pValueDictionary);
    const qsizetype barra = pKeyDictionary.indexOf(u'|');
    const QString principal = barra < 0 ? pKeyDictionary : pKeyDictionary.left(barra);
    const QString opcao = barra < 0 ? QString() : pKeyDictionary.mid(barra + 1);
    vPopulaCmbBox.append({ principal, opcao, pCampoDefault });
    if (pAddFiltro)
        AddFiltro(principal, QString(), QString(), TFiltroTipo::TpFltr_Dictionary);
}

void TConsultaGenerica::AddGetText(const QString &pCampo, TField::TFieldGetTextEvent pFieldGetTextEvent)
{
    vGetText.append({ pCampo, std::move(pFieldGetTextEvent) });
}

void TConsultaGenerica::AddSetText(const QString &pCampo, TField::TFieldSetTextEvent pFieldSetTextEvent)
{
    vSetText.append({ pCampo, std::move(pFieldSetTextEvent) });
}

// Besides the definition, columns, filters and switches, the text takes what a built dialog
// keeps and a definition cannot change on a reused one: the grouping, each filter's mask and
// stock template, the combo-box options with their conditions and the paged query.
QString TConsultaGenerica::TextoObjectToMD5(const QObject *AObject)
{
    const auto *consulta = qobject_cast<const TConsultaGenerica *>(AObject);
    if (!consulta)
        return QString();
    QString texto;
    const auto item = [&texto](const QString &pItem) { texto += pItem + u'|'; };
    const TConsultaDef &def = consulta->vDefinicao;
    for (const QString *campo : { &def.SQLSelect, &def.SQLFiltro, &def.SQLAgrupamento, &def.SQLOrdem,
             &def.FormCaption, &def.FieldResult })
        item(*campo);
    for (const TConsultaColuna &coluna : consulta->vColuna) {
        item(coluna.Caption);
        item(coluna.Field);
        item(QString::number(coluna.Width));
    }
    for (const TConsultaFiltro &filtro : consulta->vFiltro) {
        item(filtro.Descricao);
        item(filtro.Field);
        item(filtro.FieldSQL);
        item(QString::number(static_cast<int>(filtro.TipoFiltro)));
        item(filtro.Mascara);
        item(filtro.FieldSQLEstoque);
    }
    for (const bool chave : { consulta->FiltroPadraoIni, consulta->ConsultaAutomatico,
             consulta->DestacarNegativado, consulta->DestacarProdutoPrincipal, consulta->DestacarMediator,
             consulta->DestacarEmailGoogle, consulta->Paginada })
        item(Booleano(chave));
    for (const TPopulaCmbBox &opcao : consulta->vPopulaCmbBox) {
        const QString chave = opcao.DescricaoCmbBoxPrincipal + u'|' + opcao.DescricaoCmbBox;
        item(chave);
        item(consulta->vFiltroCmbBox.value(chave));
        item(Booleano(opcao.CampoDefaultCmbBox));
    }
    return texto;
}

QString TConsultaGenerica::ObjectToMD5(const QObject *AObject)
{
    return QString::fromLatin1(TPN_Criptografia::CriptografarMD5(Rtl::ToAnsi(TextoObjectToMD5(AObject))))
        .toUpper();
}

QString TConsultaGenerica::PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal)
{
    if (pCaptionOriginal.contains(kMarcaEsc))
        return pCaptionOriginal;
    return pCaptionOriginal + u" - "_s + kMarcaEsc;
}

int TConsultaGenerica::ResultadoInteiro(const Variant &pResultado)
{
    return pResultado.IsNullOrEmpty() ? 0 : pResultado.AsInteger();
}

void TConsultaGenerica::DataSetAfterOpen(TDataSet *pDataSet) const
{
    InstalarGanchos(pDataSet, vSetText, vGetText);
}

// The handler works on copies: a cached dialog outlives the definition that last showed it.
TDataSet::TDataSetNotifyEvent TConsultaGenerica::ManipuladorAfterOpen() const
{
    return [setTexts = vSetText, getTexts = vGetText](
               TDataSet *pDataSet) { InstalarGanchos(pDataSet, setTexts, getTexts); };
}

TConsultaDialogoDados TConsultaGenerica::DadosDoDialogo() const
{
    TConsultaDialogoDados dados;
    dados.Definicao = vDefinicao;
    dados.Colunas = vColuna;
    dados.Filtros = vFiltro;
    dados.FiltroPadraoIni = FiltroPadraoIni;
    dados.ConsultaAutomatico = ConsultaAutomatico;
    dados.PopulaCmbBox = vPopulaCmbBox;
    dados.FiltroCmbBox = vFiltroCmbBox;
    dados.DestacarNegativado = DestacarNegativado;
    dados.DestacarProdutoPrincipal = DestacarProdutoPrincipal;
    dados.DestacarMediator = DestacarMediator;
    dados.DestacarEmailGoogle = DestacarEmailGoogle;
    dados.DBGridDrawColumnCell = FDBGridDrawColumnCell;
    return dados;
}

// The touch flavours are built without the paged query; only the classic dialog takes the
// default filter.
std::unique_ptr<IConsultaGenericaDialogo> TConsultaGenerica::CriarDialogo(
    TConsultaSabor pSabor, TAbsDataBase *pBanco) const
{
    std::unique_ptr<IConsultaGenericaDialogo> dialogo;
    switch (pSabor) {
    case TConsultaSabor::TouchFMX:
        dialogo = std::make_unique<TfCns_GenericaTouchFMX>();
        break;
    case TConsultaSabor::Touch:
        dialogo = std::make_unique<TfCns_GenericaTouch>();
        break;
    case TConsultaSabor::Classica:
        dialogo = std::make_unique<TfCns_Generica>(nullptr, Paginada, PaginadaOnFiltroDinamico);
        break;
    }
    dialogo->Configurar(DadosDoDialogo());
    dialogo->SetAfterOpen(ManipuladorAfterOpen());
    dialogo->SetBancoDados(pBanco);
    if (pSabor == TConsultaSabor::Classica)
        dialogo->SetFiltroPadrao(FiltroPadrao);
    return dialogo;
}

// The classic dialog opens on its first rows however it was built (TfCns_Generica::
// ConsultaAutomatica); a cached one does so again, or a second showing would list nothing until
// the user searched.
bool TConsultaGenerica::ConsultarAoReabrir(TConsultaSabor pSabor) const
{
    return vFiltro.isEmpty() || ConsultaAutomatico || pSabor == TConsultaSabor::Classica;
}

// Prepares (lays out a new dialog, or lets a cached one search at once), shows the dialog and
// reads the choice; the dialog's transaction ends either way, rolled back when anything fails.
Variant TConsultaGenerica::Mostrar(
    IConsultaGenericaDialogo &pDialogo, TConsultaSabor pSabor, TPreparo pPreparar)
{
    TAbsTransaction *transacao = pDialogo.GetConsultaTransaction();
    TDataSet *dataSet = pDialogo.GetConsultaDataSet();
    if (pSabor == TConsultaSabor::Classica)
        FConsulta = dynamic_cast<QWidget *>(&pDialogo);
    try {
        if (pSabor != TConsultaSabor::TouchFMX)
            transacao->StartTransaction();
        if (pPreparar)
            (pDialogo.*pPreparar)();
        Variant resultado;
        if (pDialogo.MostrarModal() == mrOk && dataSet->Active() && !dataSet->IsEmpty())
            resultado = dataSet->FieldByName(vDefinicao.FieldResult).AsVariant();
        dataSet->Close();
        EncerrarTransacao(transacao);
        return resultado;
    } catch (...) {
        dataSet->Close();
        DesfazerTransacao(transacao);
        throw;
    }
}

Variant TConsultaGenerica::Execute(TAbsTransaction *pTrans)
{
    return ExecuteSabor(SaborAtual(), pTrans);
}

Variant TConsultaGenerica::ExecuteSabor(TConsultaSabor pSabor, TAbsTransaction *pTrans)
{
    TAbsDataBase *banco = pTrans && pTrans->AbsDataBase() ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
    if (!vSetText.isEmpty() || !vGetText.isEmpty()) {
        const std::unique_ptr<IConsultaGenericaDialogo> avulso = CriarDialogo(pSabor, banco);
        return Mostrar(*avulso, pSabor, &IConsultaGenericaDialogo::SetLayout);
    }

    TCacheDialogos &cache = Cache(pSabor);
    const QString md5 = ObjectToMD5(this);
    if (IConsultaGenericaDialogo *guardado = cache.Registro.value(md5)) {
        guardado->SetAfterOpen(ManipuladorAfterOpen());
        guardado->SetBancoDados(banco);
        if (pSabor == TConsultaSabor::Classica)
            guardado->SetFiltroPadrao(FiltroPadrao);
        return Mostrar(*guardado, pSabor,
            ConsultarAoReabrir(pSabor) ? &IConsultaGenericaDialogo::SetLayoutLazyLoad : nullptr);
    }

    if (cache.Fila.size() >= kDialogosPorCache) {
        cache.Registro.remove(cache.Fila.front()->MD5);
        cache.Fila.pop_front();
    }
    std::unique_ptr<IConsultaGenericaDialogo> novo = CriarDialogo(pSabor, banco);
    const Variant resultado = Mostrar(*novo, pSabor, &IConsultaGenericaDialogo::SetLayout);
    if (pSabor != TConsultaSabor::Classica || LazyLoading) {
        LiberarAoEncerrar();
        novo->MD5 = md5;
        cache.Registro.insert(md5, novo.get());
        cache.Fila.push_back(std::move(novo));
    }
    return resultado;
}
