#pragma once
// The lookup definition: a caller fills the definition record, the display columns, the
// filters and the switches, calls Execute and reads the key of the row the user chose.
//
// Built dialogs are kept per flavour (classic, touch, touch list) in a cache of at most 16,
// keyed by a fingerprint of the definition, so that a lookup opened again is shown at once;
// the oldest leaves first. A definition with display hooks, or a classic one with LazyLoading
// off, never enters the cache: hooks belong to the calling screen's objects.

#include "core/Rtl_Variant.h"
#include "core/TConsultaColuna.h"
#include "data/TBasePesquisaPaginada.h"
#include "data/dataset/TField.h"
#include "lookup/IConsultaGenericaDialogo.h"
#include "lookup/TConsultaFiltro.h"
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>

class TAbsTransaction;
class TFiltroPadrao;
class QWidget;

struct TGetTextRecord {
    QString Field;
    TField::TFieldGetTextEvent FieldGetTextEvent;
};

struct TSetTextRecord {
    QString Field;
    TField::TFieldSetTextEvent FieldSetTextEvent;
};

// The flavours of lookup dialog, one cache each.
enum class TConsultaSabor : quint8 { Classica, Touch, TouchFMX };

class TConsultaGenerica : public QObject {
    Q_OBJECT

public:
    explicit TConsultaGenerica(QObject *AOwner = nullptr);
    ~TConsultaGenerica() override;

    TConsultaDef vDefinicao;

    void AddColuna(const QString &pCaption, const QString &pField, int pWidth);
    void AddFiltro(const QString &pDescricao, const QString &pField, const QString &pFieldSQL,
        TFiltroTipo pTipoFiltro, const QString &pMascara = QString(),
        const QString &pFieldSQLEstoque = QString());
    // pKeyDictionary is the filter's name and the option's, joined by "|"; a key added twice is
    // the caller's error (TExceptionErroInterno). With pAddFiltro the combo-box filter also
    // enters the filter list: pass it on one option of each filter.
    void PopulaCmbBox(
        const QString &pKeyDictionary, const QString &pValueDictionary, bool pCampoDefault, bool pAddFiltro);
    void AddGetText(const QString &pCampo, TField::TFieldGetTextEvent pFieldGetTextEvent);
    void AddSetText(const QString &pCampo, TField::TFieldSetTextEvent pFieldSetTextEvent);

    const TArrayOfConsultaColuna &Colunas() const { return vColuna; }
    const TArrayOfConsultaFiltro &Filtros() const { return vFiltro; }
    const TArrayOfConsultaColuna &GetColunas() const { return vColuna; }
    const TArrayOfConsultaFiltro &GetFiltros() const { return vFiltro; }
    const QList<TGetTextRecord> &GetTexts() const { return vGetText; }
    const QList<TSetTextRecord> &SetTexts() const { return vSetText; }
    const TArrayOfPopulaCmbBox &OpcoesCmbBox() const { return vPopulaCmbBox; }
    const QHash<QString, QString> &FiltroCmbBox() const { return vFiltroCmbBox; }

    bool FiltroPadraoIni = false;
    bool ConsultaAutomatico = false;
    // Read only during the Execute that finds it set; the object stays the caller's.
    QPointer<TFiltroPadrao> FiltroPadrao;
    bool DestacarNegativado = false;
    bool DestacarProdutoPrincipal = false;
    bool DestacarMediator = false;
    bool DestacarEmailGoogle = false;
    bool Paginada = false;
    TAbsDataSetFiltroDinamico PaginadaOnFiltroDinamico;
    bool LazyLoading = true;
    TPN_Interface::TDrawColumnCell FDBGridDrawColumnCell;
    // The classic dialog the last Execute used; gone when it was not kept.
    QPointer<QWidget> FConsulta;

    // The fingerprint: upper-case hexadecimal MD5 of TextoObjectToMD5 (every character above
    // 127 counted as "?"); empty text for an object that is not a definition.
    static QString ObjectToMD5(const QObject *AObject);
    static QString TextoObjectToMD5(const QObject *AObject);

    // The caption with " - [ESC] para sair" appended, once.
    static QString PadronizaCaptionComESCPraSair(const QString &pCaptionOriginal);

    // The value of FieldResult in the chosen row (Null when it is null); unassigned when the
    // user leaves without choosing. The dialog queries in a transaction of its own, on the
    // connection of pTrans when one is given, else on the default connection. Errors of the
    // dialog reach the caller after the dialog's transaction is rolled back.
    Variant Execute(TAbsTransaction *pTrans = nullptr);
    // Execute in the flavour given instead of the one the logged-in context chooses (the
    // touch list flavour is only chosen in the point-of-sale program).
    Variant ExecuteSabor(TConsultaSabor pSabor, TAbsTransaction *pTrans = nullptr);
    // The flavour of the context's flags: the touch list one wins over the touch one.
    static TConsultaSabor SaborDoContexto(bool pSistemaTouch, bool pSistemaTouchNew);

    // What an integer catalogue member returns for a result of Execute: 0 when nothing was
    // chosen or the key is null, else the key.
    static int ResultadoInteiro(const Variant &pResultado);

    // Installs the display hooks on a freshly opened dataset of a dialog; a hook for a column
    // the result lacks raises the dataset's "field not found".
    void DataSetAfterOpen(TDataSet *pDataSet) const;

    // Empties the three caches, freeing what they hold. Start-up calls it once; the cached
    // dialogs are freed again as the application ends.
    static void INICIALIZAR();
    // The fingerprints a flavour's cache holds, oldest first.
    static QStringList FingerprintsEmCache(TConsultaSabor pSabor);

private:
    struct TCacheDialogos {
        std::deque<std::unique_ptr<IConsultaGenericaDialogo>> Fila;
        QHash<QString, IConsultaGenericaDialogo *> Registro;
    };

    static TConsultaSabor SaborAtual();
    static TCacheDialogos &Cache(TConsultaSabor pSabor);
    static void LiberarCaches();
    static void LiberarAoEncerrar();

    TConsultaDialogoDados DadosDoDialogo() const;
    TDataSet::TDataSetNotifyEvent ManipuladorAfterOpen() const;
    std::unique_ptr<IConsultaGenericaDialogo> CriarDialogo(TConsultaSabor pSabor, TAbsDataBase *pBanco) const;
    bool ConsultarAoReabrir(TConsultaSabor pSabor) const;
    using TPreparo = void (IConsultaGenericaDialogo::*)();
    Variant Mostrar(IConsultaGenericaDialogo &pDialogo, TConsultaSabor pSabor, TPreparo pPreparar);

    TArrayOfConsultaColuna vColuna;
    TArrayOfConsultaFiltro vFiltro;
    QList<TSetTextRecord> vSetText;
    QList<TGetTextRecord> vGetText;
    TArrayOfPopulaCmbBox vPopulaCmbBox;
    QHash<QString, QString> vFiltroCmbBox;

    static TCacheDialogos FCacheGenerica;
    static TCacheDialogos FCacheGenericaTouch;
    static TCacheDialogos FCacheGenericaTouchFMX;
};
